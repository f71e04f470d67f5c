// Level 258 (rotors, long turns and turns back): the long turns and kicks back of Level 137 on two
// objects turned together.
#include "levels/families/rotors.h"

class Level_258 : public LevelScript {
 public:
  Level_258() {
    using namespace rotors;
    long_turns_and_turns_back(define(258, mover_and_tray), {.a = 3.5, .b = 3.55, .c = 0.9, .d = 1.45});
  }
};

LEVEL_SCRIPT(Level_258)
