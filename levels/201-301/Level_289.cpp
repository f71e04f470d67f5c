// Level 289 (turn and slide, spinner and companions): the spinner and companions of Level 174 with
// shorter spins.
#include "levels/families/turn_and_slide.h"

class Level_289 : public LevelScript {
 public:
  Level_289() {
    using namespace turn_and_slide;
    spinner_and_companions(
        define(289, spinner_and_companions_references),
        {.spin_time = {3, 3.3, 3.7, 4.3, 4.7, 1}, .spin_wait = {3.1, 3.4, 3.8, 4.4, 4.8, 1.1}, .c = 0.725});
  }
};

LEVEL_SCRIPT(Level_289)
