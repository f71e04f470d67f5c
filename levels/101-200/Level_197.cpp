// Level 197 (rotors, rocker): the scheme of Level 38, rocking by 100 with longer turns of 2.2 times
// that; the cycle's turns add up to dir x -1.2.
#include "levels/families/rotors.h"

class Level_197 : public LevelScript {
 public:
  Level_197() {
    using namespace rotors;
    rocker(define(197, lone_mover), {.time = 0.95, .dir_low = -100, .dir_high = 100, .k = 2.2});
  }
};

LEVEL_SCRIPT(Level_197)
