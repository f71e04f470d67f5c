// Level 264 (rotors, flip and kick): the flip and kick of Level 134: three objects turn 220
// degrees, accelerating, and at once kick back 115, then rest; the cycle nets 0.
#include "levels/families/rotors.h"

class Level_264 : public LevelScript {
 public:
  Level_264() {
    using namespace rotors;
    flip_and_kick_of_three(
        define(264, flip_and_kick_of_three_references), {.a = 1.425, .b = 0.475, .c = 0.815});
  }
};

LEVEL_SCRIPT(Level_264)
