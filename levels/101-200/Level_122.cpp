// Level 122 (hub and satellites, pairs then hub): the scheme of Level 12 with satellites easing in
// and a hub that starts 0.65 s into the step and turns faster.
#include "levels/families/hub_and_satellites.h"

using steps::Seconds;

class Level_122 : public LevelScript {
 public:
  Level_122() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(122, pairs_then_hub_references),
                   {.satellite_time = a,
                    .satellite_ease = EaseType::easeInExpo,
                    .hub_time = b,
                    .hub_delay = d,
                    .wait = c});
  }

 private:
  Seconds a = 1.1, b = 0.95, c = 2.15, d = 0.65;
};

LEVEL_SCRIPT(Level_122)
