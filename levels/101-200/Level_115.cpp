// Level 115 (counter-rotors): the scheme of Level 80 with literal times, easing out; a pair turns by
// a turn and a quarter and by full turns in opposite senses, mover1 by 1.4 x dir over the cycle.
#include "levels/001-100/Level_80.h"

class Level_115 : public LevelScript {
 public:
  Level_115() {
    scheme_of_Level_80(define(115, references_of_Level_80), {.long_time = 2.275, .long_wait = 2.675, .short_time = 1.75,
                                     .short_wait = 2.15, .ease = EaseType::easeOutSine});
  }
};

LEVEL_SCRIPT(Level_115)
