// Level 228 (hub and satellites, eight-spoke wheel): the eight-spoke wheel of Level 142 with a
// quicker wheel step and a longer rest.
#include "levels/families/hub_and_satellites.h"

class Level_228 : public LevelScript {
 public:
  Level_228() {
    using namespace hub_and_satellites;
    eight_spoke_wheel(define(228, eight_spoke_wheel_references), {.c = 0.85, .d = 1.9});
  }
};

LEVEL_SCRIPT(Level_228)
