// Level 265 (spinner and arms, following arms): the spinner and two arms of Level 176 on shorter
// waits.
#include "levels/families/spinner_and_arms.h"

class Level_265 : public LevelScript {
 public:
  Level_265() {
    using namespace spinner_and_arms;
    following_arms(define(265, following_arms_references), {.spin_wait = 9.5, .arm_wait = 4.75});
  }
};

LEVEL_SCRIPT(Level_265)
