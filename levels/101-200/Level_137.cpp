// Level 137 (rotors, long turns and turns back): one object makes long turns of 515, 535 and 505
// degrees with short turns back, first one way, then the other; the cycle nets 0.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_137 : public LevelScript {
 public:
  Level_137() {
    using namespace rotors;
    long_turns_and_turns_back(define(137, lone_mover), {.a = 3.5, .b = 3.55, .c = 0.95, .d = 1.6});
  }
};

LEVEL_SCRIPT(Level_137)
