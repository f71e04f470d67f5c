// Level 202 (corner walkers, turning walk): the four walkers of Level 143 on a quicker beat.
#include "levels/families/corner_walkers.h"

using enum EaseType;

class Level_202 : public LevelScript {
 public:
  Level_202() {
    using namespace corner_walkers;
    turning_walk(define(202, turning_walk_references), {.a = 1.2, .b = 1.85, .turn_ease = spring});
  }
};

LEVEL_SCRIPT(Level_202)
