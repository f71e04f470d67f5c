// Level 225 (rotors, nine-pair swing): the nine-pair swing of Level 144 on two objects, a wind-up
// of 45 degrees and a long turn of 180 that ends in bounces; each cycle leaves them 135 x dir on.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_225 : public LevelScript {
 public:
  Level_225() {
    using namespace rotors;
    nine_pair_swing(define(225, mover_and_tray), {.b = 0.75, .c = 1.75, .d = 1.9});
  }
};

LEVEL_SCRIPT(Level_225)
