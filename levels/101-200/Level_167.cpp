// Level 167 (rotors, long turns and turns back): the scheme of Level 137 with quicker short turns.
#include "levels/families/rotors.h"

class Level_167 : public LevelScript {
 public:
  Level_167() {
    using namespace rotors;
    long_turns_and_turns_back(define(167, lone_mover), {.a = 3.5, .b = 3.55, .c = 0.8, .d = 1.3});
  }
};

LEVEL_SCRIPT(Level_167)
