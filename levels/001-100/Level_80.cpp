// Level 80 (counter-rotors, opposite pair): a pair turns by opposite turns of one and a quarter and
// one full turn; the cycle leaves them turned by 1.4 times dir.
#include "levels/families/counter_rotors.h"

using namespace steps;

class Level_80 : public LevelScript {
 public:
  Level_80() {
    using namespace counter_rotors;
    opposite_pair(
        define(80, opposite_pair_references),
        {.long_time = a, .long_wait = b, .short_time = c, .short_wait = d, .ease = EaseType::easeInOutCubic});
  }

 private:
  Seconds a = 2.465, b = 2.565, c = 1.972, d = 2.072;
};

LEVEL_SCRIPT(Level_80)
