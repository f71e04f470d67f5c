// Level 151 (hub and satellites, quarter-turn satellites and hub): four satellites and their hub
// take turns; the satellites come back every cycle, the hub every second cycle.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_151 : public LevelScript {
 public:
  Level_151() {
    using namespace hub_and_satellites;
    quarter_turn_satellites_and_hub(
        define(151, quarter_turn_satellites_and_hub_references), {.a = 0.75, .b = 0.8, .c = 1.1, .d = 1.35});
  }
};

LEVEL_SCRIPT(Level_151)
