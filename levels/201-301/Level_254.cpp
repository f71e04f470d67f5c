// Level 254 (spinner and arms, quarter-turn arms): the spinner and four arms of Level 166 turning
// as Level 181 does, by other factors of dir.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_254 : public LevelScript {
 public:
  Level_254() {
    using namespace spinner_and_arms;
    quarter_turn_arms(
        define(254, quarter_turn_arms_references),
        {.dir_low = -1,
         .dir_high = 1,
         .spin1 = dir * -540,
         .spin2 = dir * 540,
         .spin_time = 7.5,
         .spin_wait = 8,
         .arm1 = dir * -135,
         .arm2 = dir * 135,
         .arm_wait = 2});
  }
};

LEVEL_SCRIPT(Level_254)
