// Level 47 (hub and satellites, two against two): mover1 and mover4 turn a quarter turn one way,
// mover2, mover3 and the hub the other; per cycle mover1 and mover4 turn by dir * 90, the others by
// dir * -90.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_47 : public LevelScript {
 public:
  Level_47() {
    using namespace hub_and_satellites;
    two_against_two(
        define(47, two_against_two_references),
        {.low = -1,
         .high = 1,
         .back = dir * -90,
         .on = dir * 90,
         .sat_time = 1.3,
         .hub_time = 1.375,
         .wait = 2.2});
  }
};

LEVEL_SCRIPT(Level_47)
