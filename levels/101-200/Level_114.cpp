// Level 114 (hub and satellites, satellite steps and hub steps): the scheme of Level 71, slower,
// the satellites starting 0.15 s apart; satellite steps and hub steps alternate, eighteen pairs in
// a fixed order of senses.
#include "levels/families/hub_and_satellites.h"

using namespace steps;

class Level_114 : public LevelScript {
 public:
  Level_114() {
    using namespace hub_and_satellites;
    satellite_steps_and_hub_steps(
        define(114, satellite_steps_and_hub_steps_references),
        {.low = -90,
         .high = 90,
         .back = -dir,
         .on = dir,
         .delays = {0, 0.15, 0.3, 0.45},
         .sat_time = 0.65,
         .sat_wait = 1.15,
         .hub_time = 0.9,
         .hub_wait = 1.15});
  }
};

LEVEL_SCRIPT(Level_114)
