// Level 104 (rotors, long turns and short backs): three objects turn together by a whole dir and
// kick back by dir / 2.4 in a fixed order of senses; the cycle's turns add up to 2 x dir - 2 x (dir
// / 2.4). Each short turn starts while the long turn before it still runs and cuts it short.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_104 : public LevelScript {
 public:
  Level_104() {
    using namespace rotors;
    long_turns_and_short_backs(
        define(104, three_movers),
        {.low = -180,
         .high = 180,
         .long_time = 0.9,
         .long_wait = 0.85,
         .short_time = 0.375,
         .short_wait = 0.375});
  }
};

LEVEL_SCRIPT(Level_104)
