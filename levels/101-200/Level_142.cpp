// Level 142 (hub and satellites, eight-spoke wheel): an eight-spoke wheel whose hub turns alone and
// then back a quarter turn while the spokes turn; per cycle the hub nets a quarter turn, each spoke
// a half.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_142 : public LevelScript {
 public:
  Level_142() {
    using namespace hub_and_satellites;
    eight_spoke_wheel(define(142, eight_spoke_wheel_references), {.c = 0.9, .d = 1.65});
  }
};

LEVEL_SCRIPT(Level_142)
