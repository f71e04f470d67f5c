// Level 213 (hub and satellites, quarter-turn satellites and hub): the alternating satellite and
// hub steps of Level 151, quicker.
#include "levels/families/hub_and_satellites.h"

class Level_213 : public LevelScript {
 public:
  Level_213() {
    using namespace hub_and_satellites;
    quarter_turn_satellites_and_hub(
        define(213, quarter_turn_satellites_and_hub_references), {.a = 0.7, .b = 0.75, .c = 1, .d = 1.2});
  }
};

LEVEL_SCRIPT(Level_213)
