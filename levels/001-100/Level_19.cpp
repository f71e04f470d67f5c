// Level 19 (corner walkers, spring walk): four walkers step one corner on in every step while
// turning by 240 or 180; each turns by 2520 (seven whole turns) per cycle.
#include "levels/families/corner_walkers.h"

using enum EaseType;

class Level_19 : public LevelScript {
 public:
  Level_19() {
    using namespace corner_walkers;
    spring_walk(define(19, spring_walk_references), {.a = 1.25, .b = 2.05});
  }
};

LEVEL_SCRIPT(Level_19)
