// Level 291 (counter-rotors, spring turns with and against): the turns of Level 229 on three
// objects, a bomb turning with the first and the second against them, on a longer beat.
#include "levels/families/counter_rotors.h"

class Level_291 : public LevelScript {
 public:
  Level_291() {
    using namespace counter_rotors;
    spring_turns_with_and_against(
        define(291, spring_turns_pair + "moverBomb"),
        {.signs = {1, -1, 1}, .long_time = 2.65, .long_wait = 3.05, .short_time = 1.76, .short_wait = 2.16});
  }
};

LEVEL_SCRIPT(Level_291)
