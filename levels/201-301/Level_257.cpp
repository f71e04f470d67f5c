// Level 257 (corner walkers, turning walk): the four walkers of Level 143 on a short beat, their
// turns eased as their moves.
#include "levels/families/corner_walkers.h"

class Level_257 : public LevelScript {
 public:
  Level_257() {
    using namespace corner_walkers;
    turning_walk(define(257, turning_walk_references), Level_257_constants);
  }
};

LEVEL_SCRIPT(Level_257)
