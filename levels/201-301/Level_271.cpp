// Level 271 (hub and satellites, pairs then hub): the quarter turns of Level 153 (the scheme of
// Level 12) on a long beat; its hub delay is c and its wait d.
#include "levels/families/hub_and_satellites.h"

class Level_271 : public LevelScript {
 public:
  Level_271() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(271, pairs_then_hub_references),
                   {.satellite_time = a,
                    .satellite_ease = EaseType::easeInExpo,
                    .hub_time = b,
                    .hub_delay = c,
                    .wait = d});
  }

 private:
  steps::Seconds a = 1.2, b = 1.2, c = 0.6, d = 2.6;
};

LEVEL_SCRIPT(Level_271)
