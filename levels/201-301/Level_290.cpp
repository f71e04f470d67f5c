// Level 290 (corner walkers, turning walk): behaves exactly as Level 257.
#include "levels/families/corner_walkers.h"

class Level_290 : public LevelScript {
 public:
  Level_290() {
    using namespace corner_walkers;
    turning_walk(define(290, turning_walk_references), Level_257_constants);
  }
};

LEVEL_SCRIPT(Level_290)
