// Level 196 (hub and satellites, full turn and thirds): the scheme of Level 20 with the green apple
// turning with the hub, the full turns easing on a quartic; every object's turns add up to 0.
#include "levels/families/hub_and_satellites.h"

using steps::Seconds;
using enum EaseType;

class Level_196 : public LevelScript {
 public:
  Level_196() {
    using namespace hub_and_satellites;
    full_turn_and_thirds(
        define(196, hub_satellites_and_green_apple),
        {.a = 2.45,
         .full_ease = easeInOutQuart,
         .back_time = 0.85,
         .back_ease = easeOutQuart,
         .back_wait = 1.15});
  }
};

LEVEL_SCRIPT(Level_196)
