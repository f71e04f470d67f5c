// Level 172 (rotors, steady turns): two objects turn 240 degrees at a time at constant speed,
// mostly one way; each cycle leaves them four thirds of a turn on.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_172 : public LevelScript {
 public:
  Level_172() {
    using namespace rotors;
    steady_turns(define(172, steady_turns_references), {.a = 4, .b = 4.75});
  }
};

LEVEL_SCRIPT(Level_172)
