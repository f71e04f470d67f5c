// Level 16 (rotors, flip and kick of three): three objects turn together through fourteen pairs of
// a long turn and a short kick back, the flip and kick of Level 134 by 220 and 115 degrees; the
// cycle nets 0.
#include "levels/families/rotors.h"

class Level_16 : public LevelScript {
 public:
  Level_16() {
    using namespace rotors;
    flip_and_kick_of_three(define(16, flip_and_kick_of_three_references), {.a = 1.35, .b = 0.5, .c = 0.85});
  }
};

LEVEL_SCRIPT(Level_16)
