// Level 143 (corner walkers, turning walk): four walkers swing between three layouts on the corners
// of a square, turning as they go; every cycle they turn seven whole turns and end in layout B.
#include "levels/families/corner_walkers.h"

using enum EaseType;

class Level_143 : public LevelScript {
 public:
  Level_143() {
    using namespace corner_walkers;
    turning_walk(define(143, turning_walk_references), {.a = 1.15, .b = 2.1, .turn_ease = spring});
  }
};

LEVEL_SCRIPT(Level_143)
