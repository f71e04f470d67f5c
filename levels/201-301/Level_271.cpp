// Level 271 (hub and satellites, pairs then hub): the quarter turns of Level 153 (the scheme of
// Level 12) on a long beat, the hub late by half its turn.
#include "levels/families/hub_and_satellites.h"

class Level_271 : public LevelScript {
 public:
  Level_271() {
    using namespace hub_and_satellites;
    pairs_then_hub(define(271, pairs_then_hub_references),
                   {.satellite_time = 1.2,
                    .satellite_ease = EaseType::easeInExpo,
                    .hub_time = 1.2,
                    .hub_delay = 0.6,
                    .wait = 2.6});
  }
};

LEVEL_SCRIPT(Level_271)
