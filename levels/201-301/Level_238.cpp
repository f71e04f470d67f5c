// Level 238 (hub and satellites, hub and two satellites): the hub and two satellites of Level 179
// on a longer beat.
#include "levels/families/hub_and_satellites.h"

class Level_238 : public LevelScript {
 public:
  Level_238() {
    using namespace hub_and_satellites;
    hub_and_two_satellites(define(238, hub_and_two_satellites_references), {.b = 2.15});
  }
};

LEVEL_SCRIPT(Level_238)
