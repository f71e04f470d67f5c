// Level 132 (hub and satellites, satellites then slower hub): the scheme of Level 33 on a shorter
// wait: three satellites turn in a wave and the hub against them; each cycle leaves the satellites
// dir further on and the hub -dir.
#include "levels/families/hub_and_satellites.h"

using steps::Seconds;

class Level_132 : public LevelScript {
 public:
  Level_132() {
    using namespace hub_and_satellites;
    satellites_then_slower_hub(define(132, satellites_then_slower_hub_references), {.c = 2.2});
  }
};

LEVEL_SCRIPT(Level_132)
