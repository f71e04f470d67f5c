// Level 294 (corner walkers, nine-routine grid): behaves exactly as Level 263.
#include "levels/families/corner_walkers.h"

class Level_294 : public LevelScript {
 public:
  Level_294() {
    using namespace corner_walkers;
    nine_routine_grid(define(294, nine_routine_grid_references), Level_263_constants);
  }
};

LEVEL_SCRIPT(Level_294)
