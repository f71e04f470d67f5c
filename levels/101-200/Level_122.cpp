// Level 122 (hub and satellites, pairs then hub): the scheme of Level 12 with satellites easing in
// and a hub that starts 0.65 s into the step and turns faster.
#include "levels/families/hub_and_satellites.h"

using steps::Seconds;

class Level_122 : public LevelScript {
 public:
  Level_122() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(122, pairs_then_hub_references),
                   {.satellite_time = 1.1,
                    .satellite_ease = EaseType::easeInExpo,
                    .hub_time = 0.95,
                    .hub_delay = 0.65,
                    .wait = 2.15});
  }
};

LEVEL_SCRIPT(Level_122)
