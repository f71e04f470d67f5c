// Level 95 (spinner and arms, half-turn arms): the scheme of Level 11 with a spin of one and three
// quarter turns and shorter pauses.
#include "levels/families/spinner_and_arms.h"

class Level_95 : public LevelScript {
 public:
  Level_95() {
    using namespace spinner_and_arms;
    half_turn_arms(
        define(95, half_turn_arms_references), {.spinner_turn = 630, .arms_time = 1.4, .pause = 0.45});
  }
};

LEVEL_SCRIPT(Level_95)
