// Level 224 (rotors, rocker): the rocking of Level 161 on a step of 1 s; each cycle leaves it
// -1.166 x dir on.
#include "levels/families/rotors.h"

class Level_224 : public LevelScript {
 public:
  Level_224() {
    using namespace rotors;
    rocker(define(224, lone_mover1), {.time = 1, .dir_low = -120, .dir_high = 120, .k = 2.166});
  }
};

LEVEL_SCRIPT(Level_224)
