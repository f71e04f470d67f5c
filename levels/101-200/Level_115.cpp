// Level 115 (counter-rotors, opposite pair): the scheme of Level 80 with literal times, easing out;
// a pair turns by a turn and a quarter and by full turns in opposite senses, mover1 by 1.4 x dir
// over the cycle.
#include "levels/families/counter_rotors.h"

class Level_115 : public LevelScript {
 public:
  Level_115() {
    using namespace counter_rotors;
    opposite_pair(define(115, opposite_pair_references),
                  {.long_time = 2.275,
                   .long_wait = 2.675,
                   .short_time = 1.75,
                   .short_wait = 2.15,
                   .ease = EaseType::easeOutSine});
  }
};

LEVEL_SCRIPT(Level_115)
