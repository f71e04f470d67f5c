// Level 206 (rotors, constant-speed turns): one object turns 240 degrees at constant speed at every
// step, mostly one way; each cycle leaves it a third of a turn further on.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_206 : public LevelScript {
 public:
  Level_206() {
    using namespace rotors;
    constant_speed_turns(define(206, constant_speed_turns_references), {.a = 4, .b = 4.65});
  }
};

LEVEL_SCRIPT(Level_206)
