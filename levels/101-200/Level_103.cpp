// Level 103 (hub and satellites, two against two): the scheme of Level 47 with the quarter turns
// written as dir; two satellites turn one way, two with the hub the other way, the hub taking
// longer and easing back.
#include "levels/families/hub_and_satellites.h"

using namespace steps;

class Level_103 : public LevelScript {
 public:
  Level_103() {
    using namespace hub_and_satellites;
    two_against_two(
        define(103, two_against_two_references),
        {.low = -90, .high = 90, .back = -dir, .on = dir, .sat_time = 1.1, .hub_time = 1.3, .wait = 2});
  }
};

LEVEL_SCRIPT(Level_103)
