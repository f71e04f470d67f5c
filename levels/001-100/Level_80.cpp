// Level 80 (counter-rotors, opposite pair): a pair turns by opposite turns of one and a quarter and
// one full turn; the cycle leaves them turned by 1.4 times dir.
#include "levels/families/counter_rotors.h"

class Level_80 : public LevelScript {
 public:
  Level_80() {
    using namespace counter_rotors;
    opposite_pair(define(80, opposite_pair_references),
                  {.long_time = 2.465,
                   .long_wait = 2.565,
                   .short_time = 1.972,
                   .short_wait = 2.072,
                   .ease = EaseType::easeInOutCubic});
  }
};

LEVEL_SCRIPT(Level_80)
