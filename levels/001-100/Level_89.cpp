// Level 89 (rotors, long and short rocking): the scheme of Level 17 with half and whole turns,
// faster.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_89 : public LevelScript {
 public:
  Level_89() {
    using namespace rotors;
    long_and_short_rocking(
        define(89, long_and_short_rocking_references),
        {.long_turn = 360,
         .long_time = 2.15,
         .long_ease = easeInOutCubic,
         .long_wait = 2.3,
         .short_turn = 180,
         .short_time = 1.1,
         .short_wait = 1.5});
  }
};

LEVEL_SCRIPT(Level_89)
