// Level 233 (counter-rotors, half and three-quarter turns): the half-turn and three-quarter-turn
// pair of Level 180 on shorter waits.
#include "levels/families/counter_rotors.h"

class Level_233 : public LevelScript {
 public:
  Level_233() {
    using namespace counter_rotors;
    half_and_three_quarter_turns(define(233, half_and_three_quarter_turns_references), {.b = 2.4, .d = 3.3});
  }
};

LEVEL_SCRIPT(Level_233)
