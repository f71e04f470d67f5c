// Level 11 (spinner and arms, half-turn arms): the spinner turns one and a quarter turns and back;
// the arms swing half turns against each other and mover1 and mover3 gain a whole turn every arms
// cycle.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_11 : public LevelScript {
 public:
  Level_11() {
    using namespace spinner_and_arms;
    half_turn_arms(
        define(11, half_turn_arms_references), {.spinner_turn = 450, .arms_time = 1.45, .pause = 0.75});
  }
};

LEVEL_SCRIPT(Level_11)
