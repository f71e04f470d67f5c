// Level 274 (rotors, nine-pair swing): the nine-pair swing of Level 144 on two objects by a third
// of dir and dir; each cycle leaves them 2 x dir / 3 on.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_274 : public LevelScript {
 public:
  Level_274() {
    using namespace rotors;
    nine_pair_swing_of_two(define(274, two_movers), {.a = 0.85, .b = 1, .c = 1.1, .d = 1.45});
  }
};

LEVEL_SCRIPT(Level_274)
