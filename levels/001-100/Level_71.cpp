// Level 71 (hub and satellites, satellite steps and hub steps): satellite steps, the four turning
// one after another in opposite pairs, alternate with hub steps; per cycle mover1, mover3 and the
// hub turn by dir * -4, mover2 and mover4 by dir * 4.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_71 : public LevelScript {
 public:
  Level_71() {
    using namespace hub_and_satellites;
    satellite_steps_and_hub_steps(
        define(71, satellite_steps_and_hub_steps_references),
        {.low = -90,
         .high = 90,
         .back = -dir,
         .on = dir,
         .delays = {0, 0.125, 0.25, 0.375},
         .sat_time = 0.5,
         .sat_wait = 0.9,
         .hub_time = 0.9,
         .hub_wait = 1.5});
  }
};

LEVEL_SCRIPT(Level_71)
