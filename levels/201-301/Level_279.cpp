// Level 279 (hub and satellites, pairs then hub): the quarter turns of Level 153 (the scheme of
// Level 12) with the hub a little after the satellites.
#include "levels/families/hub_and_satellites.h"

class Level_279 : public LevelScript {
 public:
  Level_279() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(279, pairs_then_hub_references),
                   {.satellite_time = 1.05,
                    .satellite_ease = EaseType::easeInExpo,
                    .hub_time = 1.2,
                    .hub_delay = 0.4,
                    .wait = 1.9});
  }
};

LEVEL_SCRIPT(Level_279)
