// Level 300 (counter-rotors, swings and bomb slider): the turning cycle of Level 145 on two pairs
// beside the bomb slider of Level 178, in lock-step.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_300 : public LevelScript {
 public:
  Level_300() {
    using namespace counter_rotors;
    swings_and_bomb_slider(
        define(300, left_swing_pair + right_swing_pair + bomb_slider),
        {.turning = {.first = left_swing_pair, .second = right_swing_pair, .a = 1, .b = 0.9},
         .bomb_ease = easeInOutCubic});
  }
};

LEVEL_SCRIPT(Level_300)
