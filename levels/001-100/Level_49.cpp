// Level 49 (rotors, sign pattern): two objects turn together by dir or -dir (110 degrees) in a
// pattern of signs; the cycle's turns add up to 0.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_49 : public LevelScript {
 public:
  Level_49() {
    using namespace rotors;
    sign_pattern(define(49, two_movers), {.dir_low = -110, .a = 1});
  }
};

LEVEL_SCRIPT(Level_49)
