// Level 38 (rotors, rocker): one object rocks by 120 with longer turns of 246 between; each cycle
// leaves it -1.05 x dir further on.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_38 : public LevelScript {
 public:
  Level_38() {
    using namespace rotors;
    rocker(define(38, lone_mover), {.time = 0.95, .dir_low = -120, .dir_high = 120, .k = 2.05});
  }
};

LEVEL_SCRIPT(Level_38)
