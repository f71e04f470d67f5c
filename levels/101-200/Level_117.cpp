// Level 117 (rotors, mirrored nine-pair swing): the scheme of Level 32, which Level 108 follows,
// with turns of 120 and 360; the cycle's turns add up to dir x 240.
#include "levels/families/rotors.h"

using namespace steps;

class Level_117 : public LevelScript {
 public:
  Level_117() {
    using namespace rotors;
    mirrored_nine_pair_swing(
        define(117, lone_mover1),
        {.low = -1,
         .high = 1,
         .short_turn = dir * 120,
         .full_turn = dir * -360,
         .a = 0.75,
         .b = 0.875,
         .c = 1.15,
         .d = 1.5});
  }
};

LEVEL_SCRIPT(Level_117)
