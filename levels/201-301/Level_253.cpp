// Level 253 (rotors, constant-speed turns): the turns of Level 206 on a shorter beat.
#include "levels/families/rotors.h"

class Level_253 : public LevelScript {
 public:
  Level_253() {
    using namespace rotors;
    constant_speed_turns(define(253, constant_speed_turns_references), {.a = 3.5, .b = 4});
  }
};

LEVEL_SCRIPT(Level_253)
