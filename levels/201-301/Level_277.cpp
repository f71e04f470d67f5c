// Level 277 (rotors, constant-speed turns): the turns of Level 206 on a shorter beat.
#include "levels/families/rotors.h"

class Level_277 : public LevelScript {
 public:
  Level_277() {
    using namespace rotors;
    constant_speed_turns(define(277, constant_speed_turns_references), {.a = 3.25, .b = 3.75});
  }
};

LEVEL_SCRIPT(Level_277)
