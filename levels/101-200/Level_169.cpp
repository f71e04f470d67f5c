// Level 169 (hub and satellites, quarter-turn satellites and hub): the scheme of Level 151 with
// quicker satellites and a slower hub.
#include "levels/families/hub_and_satellites.h"

class Level_169 : public LevelScript {
 public:
  Level_169() {
    using namespace hub_and_satellites;
    quarter_turn_satellites_and_hub(
        define(169, quarter_turn_satellites_and_hub_references), {.a = 0.6, .b = 0.65, .c = 1.15, .d = 1.6});
  }
};

LEVEL_SCRIPT(Level_169)
