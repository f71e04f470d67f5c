// Level 240 (corner walkers, mirror-pair walk): the scheme of Level 54 on its own beat: spinning
// walkers go round a diamond, eleven corners one way and three the other per cycle; the cycle's
// turns add up to six whole turns, in the sense the draw picks.
#include "levels/families/corner_walkers.h"

class Level_240 : public LevelScript {
 public:
  Level_240() {
    using namespace corner_walkers;
    mirror_pair_walk(define(240, mirror_pair_walk_references), {.a = 1.45, .b = 1.65});
  }
};

LEVEL_SCRIPT(Level_240)
