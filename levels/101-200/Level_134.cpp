// Level 134 (rotors, flip and kick): three objects flip 220 degrees and kick back 80 without rest,
// fourteen times a cycle; the cycle nets 0.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_134 : public LevelScript {
 public:
  Level_134() {
    using namespace rotors;
    flip_and_kick(
        define(134, flip_and_kick_references),
        {.dir_low = -1,
         .dir_high = 1,
         .long_turn = dir * -220,
         .kick = dir * 80,
         .long_time = 1.1,
         .long_wait = 1.1,
         .kick_time = 0.435,
         .kick_wait = 0.435});
  }
};

LEVEL_SCRIPT(Level_134)
