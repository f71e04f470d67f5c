// Level 182 (hub and satellites, pairs then hub): the scheme of Level 12 as Level 153 runs it, with
// a quicker hub on a shorter beat.
#include "levels/families/hub_and_satellites.h"

class Level_182 : public LevelScript {
 public:
  Level_182() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(182, pairs_then_hub_references),
                   {.satellite_time = 1.1,
                    .satellite_ease = EaseType::easeInExpo,
                    .hub_time = 1,
                    .hub_delay = 0.65,
                    .wait = 1.9});
  }
};

LEVEL_SCRIPT(Level_182)
