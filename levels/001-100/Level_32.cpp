// Level 32 (rotors, mirrored nine-pair swing): two objects turn together by a short turn and a long
// turn back, nine times a cycle: the nine-pair swing of Level 144 by a third of dir and dir.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_32 : public LevelScript {
 public:
  Level_32() {
    using namespace rotors;
    mirrored_nine_pair_swing(
        define(32, two_movers),
        {.low = 300,
         .high = -300,
         .short_turn = dir / 3,
         .full_turn = -dir,
         .a = 0.85,
         .b = 1.05,
         .c = 1.3,
         .d = 1.75});
  }
};

LEVEL_SCRIPT(Level_32)
