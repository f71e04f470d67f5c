// Level 207 (rotors, long turns and turns back): the long turns and short turns back of Level 137,
// quicker.
#include "levels/families/rotors.h"

class Level_207 : public LevelScript {
 public:
  Level_207() {
    using namespace rotors;
    long_turns_and_turns_back(define(207, lone_mover), {.a = 3.3, .b = 3.35, .c = 0.75, .d = 1.05});
  }
};

LEVEL_SCRIPT(Level_207)
