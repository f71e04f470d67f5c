// Level 65 (wave rotors, leaders and followers): two leaders and three followers turn a third of a
// turn along the row on a spring; per cycle every object turns by 240 x dir.
#include "levels/families/wave_rotors.h"

using namespace steps;
using enum EaseType;

class Level_65 : public LevelScript {
 public:
  Level_65() {
    using namespace wave_rotors;
    leaders_and_followers(
        define(65, row_with_two_leaders), {.low = -1, .high = 1, .turn = dir * -120, .a = 1.3, .b = 2.05});
  }
};

LEVEL_SCRIPT(Level_65)
