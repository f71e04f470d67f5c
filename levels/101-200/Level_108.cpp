// Level 108 (rotors, mirrored nine-pair swing): the scheme of Level 32 on one object, a little
// faster; short turns of a third of dir alternate with full turns of dir the other way, and the
// cycle's turns add up to 2 x dir / 3.
#include "levels/families/rotors.h"

using namespace steps;

class Level_108 : public LevelScript {
 public:
  Level_108() {
    using namespace rotors;
    mirrored_nine_pair_swing(
        define(108, lone_mover),
        {.low = 300,
         .high = -300,
         .short_turn = dir / 3,
         .full_turn = -dir,
         .a = 0.7,
         .b = 0.98,
         .c = 1.3,
         .d = 1.35});
  }
};

LEVEL_SCRIPT(Level_108)
