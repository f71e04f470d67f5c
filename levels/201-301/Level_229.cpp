// Level 229 (counter-rotors, spring turns with and against): the scheme of Level 58 on its own
// times: two objects turn against each other by three quarters and halves of a turn with spring;
// the cycle nets 0.
#include "levels/families/counter_rotors.h"

class Level_229 : public LevelScript {
 public:
  Level_229() {
    using namespace counter_rotors;
    spring_turns_with_and_against(
        define(229, spring_turns_pair),
        {.long_time = 2.2, .long_wait = 2.95, .short_time = 1.65, .short_wait = 2.45});
  }
};

LEVEL_SCRIPT(Level_229)
