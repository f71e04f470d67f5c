// Level 300 (counter-rotors, swings and bomb slider): the turning cycle of Level 145 on two pairs
// beside the bomb slider of Level 178, in lock-step.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_300 : public LevelScript {
 public:
  Level_300() {
    using namespace counter_rotors;
    swings_and_bomb_slider(
        define(300, {"mover1S", "mover1P", "mover2S", "mover2P", "mover4"}),
        {.turning = {.first = {"mover1S", "mover1P"}, .second = {"mover2S", "mover2P"}, .a = 1, .b = 0.9},
         .bomb_ease = easeInOutCubic});
  }
};

LEVEL_SCRIPT(Level_300)
