// Level 181 (spinner and arms, quarter-turn arms): the scheme of Level 166 with 540 degrees for the
// spinner and 135 for each arm step.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_181 : public LevelScript {
 public:
  Level_181() {
    using namespace spinner_and_arms;
    quarter_turn_arms(
        define(181, quarter_turn_arms_references),
        {.dir_low = -135,
         .dir_high = 135,
         .spin1 = dir * -4,
         .spin2 = dir * 4,
         .spin_time = 7.5,
         .spin_wait = 8,
         .arm1 = -dir,
         .arm2 = dir,
         .arm_wait = 2});
  }
};

LEVEL_SCRIPT(Level_181)
