// Level 193 (wave rotors, leaders and followers): the scheme of Level 65 (as Level 102 follows it)
// by 120, with a fifth object turning beside the first; every object turns by dir x 240 per cycle.
#include "levels/families/wave_rotors.h"

using namespace steps;

class Level_193 : public LevelScript {
 public:
  Level_193() {
    using namespace wave_rotors;
    leaders_and_followers(
        define(193, row_with_two_leaders), {.low = -1, .high = 1, .turn = dir * -120, .a = 1.15, .b = 1.8});
  }
};

LEVEL_SCRIPT(Level_193)
