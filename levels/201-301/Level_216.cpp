// Level 216 (rotors, spring rocking): the four spring turns of Level 154 with a longer wait after
// the third.
#include "levels/families/rotors.h"

class Level_216 : public LevelScript {
 public:
  Level_216() {
    using namespace rotors;
    spring_rocking(define(216, spring_rocking_references), {.third_wait = 2.9});
  }
};

LEVEL_SCRIPT(Level_216)
