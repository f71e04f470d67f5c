// Level 130 (corner walkers, nine-routine grid): the scheme of Level 74, a little faster and with a
// longer wait; the centre turns by -1080 over the cycle.
#include "levels/families/corner_walkers.h"

using steps::Seconds;

class Level_130 : public LevelScript {
 public:
  Level_130() {
    using namespace corner_walkers;
    nine_routine_grid(define(130, nine_routine_grid_references), {.a = 0.85, .b = 1.25});
  }
};

LEVEL_SCRIPT(Level_130)
