// Level 281 (counter-rotors, five bars): the five swinging bars of Level 248 on a slower beat.
#include "levels/families/counter_rotors.h"

class Level_281 : public LevelScript {
 public:
  Level_281() {
    using namespace counter_rotors;
    five_bars(define(281, five_bars_references), {.a = 0.9, .b = 0.935});
  }
};

LEVEL_SCRIPT(Level_281)
