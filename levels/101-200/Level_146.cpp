// Level 146 (rotors, nine-pair swing): the nine-pair swing of Level 144 on two objects, by a third
// of dir and dir; each cycle leaves them 2 x dir / 3 further on.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_146 : public LevelScript {
 public:
  Level_146() {
    using namespace rotors;
    nine_pair_swing_of_two(define(146, two_movers), {.a = 0.9, .b = 1.1, .c = 1.1, .d = 1.3});
  }
};

LEVEL_SCRIPT(Level_146)
