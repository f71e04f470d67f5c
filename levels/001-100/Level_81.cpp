// Level 81 (corner walkers, spring walk): the scheme of Level 19, faster.
#include "levels/families/corner_walkers.h"

class Level_81 : public LevelScript {
 public:
  Level_81() {
    using namespace corner_walkers;
    spring_walk(define(81, spring_walk_references), {.a = 1.1, .b = 1.85});
  }
};

LEVEL_SCRIPT(Level_81)
