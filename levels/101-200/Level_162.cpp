// Level 162 (rotors, nine-pair swing): the nine-pair swing of Level 144 by 45 and 180 degrees, the
// long turns bouncing; each cycle leaves the object 135 x dir further on.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_162 : public LevelScript {
 public:
  Level_162() {
    using namespace rotors;
    nine_pair_swing(define(162, lone_mover), {.b = 0.725, .c = 1.45, .d = 1.7});
  }
};

LEVEL_SCRIPT(Level_162)
