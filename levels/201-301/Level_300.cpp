// Level 300 (counter-rotors, swings and bomb slider): the turning cycle of Level 145 on two pairs
// beside the bomb slider of Level 178, in lock-step.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_300 : public LevelScript {
 public:
  Level_300() {
    using namespace counter_rotors;
    const steps::Names first = {"mover1S", "mover1P"}, second = {"mover2S", "mover2P"};
    swings_and_bomb_slider(
        define(300, first + second + bomb_slider),
        {.turning = {.first = first, .second = second, .a = 1, .b = 0.9}, .bomb_ease = easeInOutCubic});
  }
};

LEVEL_SCRIPT(Level_300)
