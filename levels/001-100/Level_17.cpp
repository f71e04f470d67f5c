// Level 17 (rotors, long and short rocking): one object rocks by whole and one-and-a-half turns on
// a spring; the cycle's turns add up to 0.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_17 : public LevelScript {
 public:
  Level_17() {
    using namespace rotors;
    long_and_short_rocking(
        define(17, long_and_short_rocking_references),
        {.long_turn = 540,
         .long_time = 4.75,
         .long_ease = spring,
         .long_wait = 5.25,
         .short_turn = 360,
         .short_time = 3.25,
         .short_wait = 3.7});
  }
};

LEVEL_SCRIPT(Level_17)
