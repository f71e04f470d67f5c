// Level 82 (rotors, rocking and long turn): the scheme of Level 35, a little faster, its long turns
// easing out.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_82 : public LevelScript {
 public:
  Level_82() {
    using namespace rotors;
    rocking_and_long_turn(define(82, rocking_and_long_turn_references),
                          {.a = 0.725, .aa = 0.85, .b = 0.875, .long_ease = easeOutSine});
  }
};

LEVEL_SCRIPT(Level_82)
