// Level 263 (corner walkers, nine-routine grid): the centre and two rings of Level 173 on a short
// beat.
#include "levels/families/corner_walkers.h"

class Level_263 : public LevelScript {
 public:
  Level_263() {
    using namespace corner_walkers;
    nine_routine_grid(define(263, nine_routine_grid_references), Level_263_constants);
  }
};

LEVEL_SCRIPT(Level_263)
