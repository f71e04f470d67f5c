// Level 14 (hub and satellites, hub and wave): the hub and three satellites, a routine each, turn a
// third of a turn the same way in every step; the cycle's turns add up to 0.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_14 : public LevelScript {
 public:
  Level_14() {
    using namespace hub_and_satellites;
    hub_and_wave(define(14, hub_and_wave_references), {.a = 1.4, .b = 1, .c = 2.5});
  }
};

LEVEL_SCRIPT(Level_14)
