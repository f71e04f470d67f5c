// Level 210 (corner walkers, nine-routine grid): the centre and two rings of Level 173 (the scheme
// of Level 74) on a longer beat.
#include "levels/families/corner_walkers.h"

class Level_210 : public LevelScript {
 public:
  Level_210() {
    using namespace corner_walkers;
    nine_routine_grid(define(210, nine_routine_grid_references), {.a = 0.9, .b = 1.45});
  }
};

LEVEL_SCRIPT(Level_210)
