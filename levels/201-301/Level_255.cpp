// Level 255 (rotors, rock and swing): the rocking of Level 168 on a shorter step.
#include "levels/families/rotors.h"

class Level_255 : public LevelScript {
 public:
  Level_255() {
    using namespace rotors;
    rock_and_swing(define(255, rock_and_swing_references), {.a = 0.98});
  }
};

LEVEL_SCRIPT(Level_255)
