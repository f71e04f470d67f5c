// Level 54 (corner walkers, mirror-pair walk): four walkers step round a diamond, all turning by
// 270 or -270 in every step; the start draw picks one of two mirror-image pairs of routines.
#include "levels/families/corner_walkers.h"

using enum EaseType;
using Side = RoutineTable::Side;

class Level_54 : public LevelScript {
 public:
  Level_54() {
    using namespace corner_walkers;
    mirror_pair_walk(define(54, mirror_pair_walk_references), {.a = 1.25, .b = 1.8});
  }
};

LEVEL_SCRIPT(Level_54)
