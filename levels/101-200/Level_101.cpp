// Level 101 (counter-rotors, opposite runs): the scheme of Level 73 by 135, easing in; a pair turns
// by dir in opposite senses and each object's turns add up to 0.
#include "levels/families/counter_rotors.h"

using steps::Seconds;

class Level_101 : public LevelScript {
 public:
  Level_101() {
    using namespace counter_rotors;
    opposite_runs(define(101, opposite_runs_references),
                  {.low = -135, .high = 135, .a = 0.9, .b = 1, .ease = EaseType::easeInCubic});
  }
};

LEVEL_SCRIPT(Level_101)
