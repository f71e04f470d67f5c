// Level 20 (hub and satellites, full turn and thirds): the hub, its orange and three satellites
// make a full turn, then the hub and the orange turn a third of a turn back; the cycle's turns add
// up to 0.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_20 : public LevelScript {
 public:
  Level_20() {
    using namespace hub_and_satellites;
    full_turn_and_thirds(
        define(20, hub_satellites_and_orange),
        {.a = 2.55,
         .full_ease = easeInOutCubic,
         .back_time = 0.8,
         .back_ease = easeInOutCubic,
         .back_wait = 1.65});
  }
};

LEVEL_SCRIPT(Level_20)
