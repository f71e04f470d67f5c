// Level 259 (hub and satellites, hub and satellite wave): the hub and a wave of three satellites
// turn a third of a turn together at every step, in runs of each sense; each cycle leaves them 240
// x dir on.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_259 : public LevelScript {
 public:
  Level_259() {
    using namespace hub_and_satellites;
    hub_and_satellite_wave(define(259, hub_and_satellite_wave_references),
                           {.a = 0.85, .hub_ease = easeOutCubic, .b = 0.8, .satellite_ease = easeInExpo});
  }
};

LEVEL_SCRIPT(Level_259)
