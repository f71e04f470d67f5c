// Level 153 (hub and satellites, pairs then hub): the scheme of Level 12 with the satellites easing
// in: all five objects turn a quarter turn at every step, the hub a little after the satellites;
// each cycle nets a quarter turn for every object.
#include "levels/families/hub_and_satellites.h"

using steps::Seconds;

class Level_153 : public LevelScript {
 public:
  Level_153() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(153, pairs_then_hub_references),
                   {.satellite_time = 1.1,
                    .satellite_ease = EaseType::easeInExpo,
                    .hub_time = 1.25,
                    .hub_delay = 0.45,
                    .wait = 2.05});
  }
};

LEVEL_SCRIPT(Level_153)
