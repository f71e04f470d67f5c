// Level 74 (corner walkers, nine-routine grid): a centre turns by -180 or 180 while four walkers
// step round an outer square and four round an inner one the other way, nine routines in lock-step;
// the centre turns by -1080 per cycle.
#include "levels/families/corner_walkers.h"

using enum EaseType;

class Level_74 : public LevelScript {
 public:
  Level_74() {
    using namespace corner_walkers;
    nine_routine_grid(define(74, nine_routine_grid_references), {.a = 0.95, .b = 1.2});
  }
};

LEVEL_SCRIPT(Level_74)
