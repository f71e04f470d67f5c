// Level 75 (hub and satellites, pairs then hub): the scheme of Level 12 with easing-in satellites
// and a shorter hub turn that ends well before the step's wait.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_75 : public LevelScript {
 public:
  Level_75() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(75, pairs_then_hub_references),
                   {.satellite_time = 1.15,
                    .satellite_ease = easeInExpo,
                    .hub_time = 1,
                    .hub_delay = 0.85,
                    .wait = 2.375});
  }
};

LEVEL_SCRIPT(Level_75)
