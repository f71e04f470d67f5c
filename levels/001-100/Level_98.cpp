// Level 98 (counter-rotors, opposite pair): the scheme of Level 80 with literal times and
// easeOutSine.
#include "levels/families/counter_rotors.h"

class Level_98 : public LevelScript {
 public:
  Level_98() {
    using namespace counter_rotors;
    opposite_pair(define(98, opposite_pair_references),
                  {.long_time = 2,
                   .long_wait = 2.5,
                   .short_time = 1.55,
                   .short_wait = 2.05,
                   .ease = EaseType::easeOutSine});
  }
};

LEVEL_SCRIPT(Level_98)
