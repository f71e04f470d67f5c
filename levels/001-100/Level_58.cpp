// Level 58 (counter-rotors, spring turns with and against): a pair springs through opposite
// three-quarter and half turns.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_58 : public LevelScript {
 public:
  Level_58() {
    using namespace counter_rotors;
    spring_turns_with_and_against(
        define(58, spring_turns_pair),
        {.long_time = 2.55, .long_wait = 3.15, .short_time = 1.7, .short_wait = 2.3});
  }
};

LEVEL_SCRIPT(Level_58)
