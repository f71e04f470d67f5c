// Level 161 (rotors, rocker): the scheme of Level 38 by 120 degrees with larger turns of 2.166
// times that, without rest; each cycle leaves the object -1.166 x dir further on.
#include "levels/families/rotors.h"

class Level_161 : public LevelScript {
 public:
  Level_161() {
    using namespace rotors;
    rocker(define(161, lone_mover1), {.time = 1.1, .dir_low = -120, .dir_high = 120, .k = 2.166});
  }
};

LEVEL_SCRIPT(Level_161)
