// Level 292 (rotors, flip and kick): the flip and kick of Level 134: three objects turn 220
// degrees, accelerating, and at once kick back 115, then rest; the cycle nets 0.
#include "levels/families/rotors.h"

using namespace steps;

class Level_292 : public LevelScript {
 public:
  Level_292() {
    using namespace rotors;
    flip_and_kick(
        define(292, flip_and_kick_references),
        {.objects = {"mover1", "mover2", "mover3"},
         .dir_low = -115,
         .dir_high = 115,
         .long_turn = (dir / -115) * 220,
         .kick = dir,
         .long_time = a,
         .long_wait = a,
         .kick_time = b,
         .kick_wait = c});
  }

 private:
  Seconds a = 1.35, b = 0.5, c = 0.85;
};

LEVEL_SCRIPT(Level_292)
