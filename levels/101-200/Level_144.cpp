// Level 144 (rotors, nine-pair swing): one object winds up a third of a turn and swings a whole
// turn the other way, nine times a cycle; each cycle leaves it 240 x dir further on.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_144 : public LevelScript {
 public:
  Level_144() {
    using namespace rotors;
    nine_pair_swing_of_one(define(144, lone_mover), {.a = 0.8, .b = 1.05, .d = 1.55});
  }
};

LEVEL_SCRIPT(Level_144)
