// Level 180 (counter-rotors, half and three-quarter turns): two objects turn against each other by
// half and three-quarter turns on a spring, each turn undone by the next; the cycle nets 0.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_180 : public LevelScript {
 public:
  Level_180() {
    using namespace counter_rotors;
    half_and_three_quarter_turns(define(180, half_and_three_quarter_turns_references), {.b = 2.6, .d = 3.5});
  }
};

LEVEL_SCRIPT(Level_180)
