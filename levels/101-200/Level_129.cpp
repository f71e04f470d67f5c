// Level 129 (rotors, long turns and short backs): the scheme of Level 104 on one object, by 240 and
// 240 / 2.4, each long turn running its whole wait; the cycle's turns add up to 2 x dir - 2 x (dir
// / 2.4).
#include "levels/families/rotors.h"

using steps::Seconds;

class Level_129 : public LevelScript {
 public:
  Level_129() {
    using namespace rotors;
    long_turns_and_short_backs(
        define(129, lone_mover1),
        {.low = -240,
         .high = 240,
         .long_time = 1.3,
         .long_wait = 1.3,
         .short_time = 0.55,
         .short_wait = 0.7});
  }
};

LEVEL_SCRIPT(Level_129)
