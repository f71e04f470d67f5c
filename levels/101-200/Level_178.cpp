// Level 178 (counter-rotors, swings and bomb slider): the turning cycle of Level 145 beside a bomb
// that crosses under the pair on a beat that fits the cycle seven times.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_178 : public LevelScript {
 public:
  Level_178() {
    using namespace counter_rotors;
    swings_and_bomb_slider(
        define(178, two_movers + bomb_slider),
        {.turning = {.first = two_movers.list[0], .second = two_movers.list[1], .a = 1, .b = 0.9},
         .bomb_ease = linear});
  }
};

LEVEL_SCRIPT(Level_178)
