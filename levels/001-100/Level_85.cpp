// Level 85 (hub and satellites, full turn and thirds): the scheme of Level 20 with a green apple
// beside the hub and quartic eases.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_85 : public LevelScript {
 public:
  Level_85() {
    using namespace hub_and_satellites;
    full_turn_and_thirds(
        define(85, hub_satellites_and_green_apple),
        {.a = 2.55,
         .full_ease = easeInOutQuart,
         .back_time = 1.2,
         .back_ease = easeOutQuart,
         .back_wait = 1.45});
  }
};

LEVEL_SCRIPT(Level_85)
