// Level 76 (wave rotors, leaders and followers): the scheme of Level 65 with dir holding the angle
// itself and a shorter wait; per cycle every object turns by 2 x dir.
#include "levels/families/wave_rotors.h"

using namespace steps;

class Level_76 : public LevelScript {
 public:
  Level_76() {
    using namespace wave_rotors;
    leaders_and_followers(
        define(76, row_with_two_leaders), {.low = -120, .high = 120, .turn = -dir, .a = 1.3, .b = 1.9});
  }
};

LEVEL_SCRIPT(Level_76)
