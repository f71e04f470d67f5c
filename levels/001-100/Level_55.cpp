// Level 55 (hub and satellites, pairs then hub): behaves exactly as Level 12, its times held in
// timing fields.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_55 : public LevelScript {
 public:
  Level_55() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(55, pairs_then_hub_references),
                   {.satellite_time = 1.15,
                    .satellite_ease = easeOutBack,
                    .hub_time = 1.15,
                    .hub_delay = 1.15,
                    .wait = 2.3});
  }
};

LEVEL_SCRIPT(Level_55)
