// Level 98 (counter-rotors): the scheme of Level 80 with literal times and easeOutSine.
#include "levels/001-100/Level_80.h"

class Level_98 : public LevelScript {
 public:
  Level_98() {
    scheme_of_Level_80(define(98, references_of_Level_80), {.long_time = 2, .long_wait = 2.5, .short_time = 1.55, .short_wait = 2.05,
                                    .ease = EaseType::easeOutSine});
  }
};

LEVEL_SCRIPT(Level_98)
