// Level 198 (rotors, flip and kick of three): the scheme of Level 16, a little faster; three
// objects turn together by 220 and back 115, and the cycle's turns add up to 0.
#include "levels/families/rotors.h"

using steps::Seconds;

class Level_198 : public LevelScript {
 public:
  Level_198() {
    using namespace rotors;
    flip_and_kick_of_three(define(198, flip_and_kick_of_three_references), {.a = 1.2, .b = 0.55, .c = 0.685});
  }
};

LEVEL_SCRIPT(Level_198)
