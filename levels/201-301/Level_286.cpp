// Level 286 (corner walkers, mirror-pair walk): the scheme of Level 54 as Level 240 runs it, with a
// longer rest on the corners.
#include "levels/families/corner_walkers.h"

class Level_286 : public LevelScript {
 public:
  Level_286() {
    using namespace corner_walkers;
    mirror_pair_walk(define(286, mirror_pair_walk_references), {.a = 1.45, .b = 2.15});
  }
};

LEVEL_SCRIPT(Level_286)
