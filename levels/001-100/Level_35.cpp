// Level 35 (rotors, rocking and long turn): one object rocks with long turns between; the cycle's
// turns add up to 0.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_35 : public LevelScript {
 public:
  Level_35() {
    using namespace rotors;
    rocking_and_long_turn(define(35, rocking_and_long_turn_references),
                          {.a = 0.775, .aa = 0.95, .b = 0.9, .long_ease = easeInOutSine});
  }
};

LEVEL_SCRIPT(Level_35)
