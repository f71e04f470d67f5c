// Level 292 (rotors, flip and kick): the flip and kick of Level 134: three objects turn 220
// degrees, accelerating, and at once kick back 115, then rest; the cycle nets 0.
#include "levels/families/rotors.h"

class Level_292 : public LevelScript {
 public:
  Level_292() {
    using namespace rotors;
    flip_and_kick_of_three(define(292, flip_and_kick_of_three_references), {.a = 1.35, .b = 0.5, .c = 0.85});
  }
};

LEVEL_SCRIPT(Level_292)
