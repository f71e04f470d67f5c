// Level 13 (rotors, swing and kick): one object swings by 440 and kicks back a quarter turn; the
// cycle's turns add up to 0.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_13 : public LevelScript {
 public:
  Level_13() {
    using namespace rotors;
    swing_and_kick(define(13, swing_and_kick_references),
                   {.a = 3, .b = 3.05, .long_ease = EaseType::easeInOutSine, .c = 1, .d = 2});
  }
};

LEVEL_SCRIPT(Level_13)
