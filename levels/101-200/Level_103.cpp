// Level 103 (hub and satellites): the scheme of Level 47 with the quarter turns written as dir; two
// satellites turn one way, two with the hub the other way, the hub taking longer and easing back.
#include "levels/001-100/Level_47.h"

using namespace steps;

class Level_103 : public LevelScript {
 public:
  Level_103() {
    scheme_of_Level_47(
        define(103, references_of_Level_47),
        {.low = -90, .high = 90, .back = -dir, .on = dir, .sat_time = 1.1, .hub_time = 1.3, .wait = 2});
  }
};

LEVEL_SCRIPT(Level_103)
