// Level 268 (rotors, nine-pair swing): the nine-pair swing of Level 144 by a third of a turn and a
// whole turn, on its own beat; each cycle leaves the object 240 x dir on.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_268 : public LevelScript {
 public:
  Level_268() {
    using namespace rotors;
    nine_pair_swing_of_one(define(268, lone_mover1), {.a = 0.77, .b = 0.91, .d = 1.6});
  }
};

LEVEL_SCRIPT(Level_268)
