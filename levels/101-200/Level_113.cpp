// Level 113 (rotors, swing and kick): the scheme of Level 13, faster, its swings by 440 easing in
// and out on a quadratic; the cycle's turns add up to 0.
#include "levels/families/rotors.h"

using steps::Seconds;

class Level_113 : public LevelScript {
 public:
  Level_113() {
    using namespace rotors;
    swing_and_kick(define(113, swing_and_kick_references),
                   {.a = 1.9, .b = 1.975, .long_ease = EaseType::easeInOutQuad, .c = 0.75, .d = 1.13});
  }
};

LEVEL_SCRIPT(Level_113)
