// Level 205 (spinner and arms, quarter-turn arms): the spinner and four arms of Level 166 turning
// 540 and 135 degrees on a 20 s cycle.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_205 : public LevelScript {
 public:
  Level_205() {
    using namespace spinner_and_arms;
    quarter_turn_arms(
        define(205, quarter_turn_arms_references),
        {.dir_low = -1,
         .dir_high = 1,
         .spin1 = dir * -540,
         .spin2 = dir * 540,
         .spin_time = 9.5,
         .spin_wait = 10,
         .arm1 = dir * -135,
         .arm2 = dir * 135,
         .arm_wait = 2.5});
  }
};

LEVEL_SCRIPT(Level_205)
