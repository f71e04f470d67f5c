// Level 295 (hub and satellites, hub and satellite wave): the hub and satellite wave of Level 259,
// longer and overshooting.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_295 : public LevelScript {
 public:
  Level_295() {
    using namespace hub_and_satellites;
    hub_and_satellite_wave(define(295, hub_and_satellite_wave_references),
                           {.a = 1.35, .hub_ease = easeOutBack, .b = 1.2, .satellite_ease = easeOutBack});
  }
};

LEVEL_SCRIPT(Level_295)
