// Level 12 (hub and satellites, pairs then hub): two pairs of satellites turn quarter turns in
// opposite senses and the hub follows the second pair late in each step; per cycle mover1 and
// mover4 turn by dir, the others by -dir.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_12 : public LevelScript {
 public:
  Level_12() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(12, pairs_then_hub_references),
                   {.satellite_time = 1.15,
                    .satellite_ease = easeOutBack,
                    .hub_time = 1.15,
                    .hub_delay = 1.15,
                    .wait = 2.3});
  }
};

LEVEL_SCRIPT(Level_12)
