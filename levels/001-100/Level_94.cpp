// Level 94 (hub and satellites, hub and wave): the scheme of Level 14, faster.
#include "levels/families/hub_and_satellites.h"

class Level_94 : public LevelScript {
 public:
  Level_94() {
    using namespace hub_and_satellites;
    hub_and_wave(define(94, hub_and_wave_references), {.a = 1.05, .b = 0.75, .c = 1.9});
  }
};

LEVEL_SCRIPT(Level_94)
