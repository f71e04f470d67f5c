// Level 68 (spinner and arms, half-turn arms): the scheme of Level 11 with a spin of one and three
// quarter turns and shorter pauses.
#include "levels/families/spinner_and_arms.h"

class Level_68 : public LevelScript {
 public:
  Level_68() {
    using namespace spinner_and_arms;
    half_turn_arms(
        define(68, half_turn_arms_references), {.spinner_turn = 630, .arms_time = 1.35, .pause = 0.45});
  }
};

LEVEL_SCRIPT(Level_68)
