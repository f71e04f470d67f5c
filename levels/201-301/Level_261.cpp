// Level 261 (hub and satellites, quarter-turn satellites and hub): the alternating satellite and
// hub steps of Level 151, with quicker satellites and a slower hub.
#include "levels/families/hub_and_satellites.h"

class Level_261 : public LevelScript {
 public:
  Level_261() {
    using namespace hub_and_satellites;
    quarter_turn_satellites_and_hub(
        define(261, quarter_turn_satellites_and_hub_references), {.a = 0.6, .b = 0.65, .c = 1.15, .d = 1.5});
  }
};

LEVEL_SCRIPT(Level_261)
