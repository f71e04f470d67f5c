// Level 252 (spinner and arms, quarter-turn arms): the spinner and four arms of Level 166 by 135
// degrees, with two bomb arms swinging out and home on a beat of their own.
#include "levels/families/bomb_arms.h"
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_252 : public LevelScript {
 public:
  Level_252() {
    using namespace spinner_and_arms;
    LevelDefinition& head = define(252, quarter_turn_arms_references + bomb_arms::left_and_right);
    quarter_turn_arms(
        head, {.dir_low = -135,
               .dir_high = 135,
               .spin1 = dir * -5,
               .spin2 = dir * 5,
               .spin_time = 7.5,
               .spin_wait = 8,
               .arm1 = -dir,
               .arm2 = dir,
               .arm_time = 1.4,
               .arm_ease = easeInExpo,
               .arm_wait = 2});
    bomb_arms::swing(head, 1.15, 2.25);
  }
};

LEVEL_SCRIPT(Level_252)
