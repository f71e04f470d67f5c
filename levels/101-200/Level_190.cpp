// Level 190 (hub and satellites, satellite steps and hub steps): the scheme of Level 71 as Level
// 114 has it, with quarter turns written as dir x 90, faster satellites and closer delays; the same
// angles for both draws.
#include "levels/families/hub_and_satellites.h"

using namespace steps;

class Level_190 : public LevelScript {
 public:
  Level_190() {
    using namespace hub_and_satellites;
    satellite_steps_and_hub_steps(
        define(190, satellite_steps_and_hub_steps_references),
        {.low = -1,
         .high = 1,
         .back = dir * -90,
         .on = dir * 90,
         .delays = {0, 0.1, 0.2, 0.3},
         .sat_time = 0.45,
         .sat_wait = 0.8,
         .hub_time = 0.8,
         .hub_wait = 1.15});
  }
};

LEVEL_SCRIPT(Level_190)
