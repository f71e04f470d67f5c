// Level 105 (hub and satellites, pairs each way and hub): satellite steps alternate with hub steps;
// the satellites turn by dir four times and back four times, and the hub comes round by 2 x dir
// each cycle.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_105 : public LevelScript {
 public:
  Level_105() {
    using namespace hub_and_satellites;
    pairs_each_way_and_hub(
        define(105, pairs_each_way_and_hub_references), {.a = 0.6, .b = 0.65, .c = 0.9, .d = 1.1});
  }
};

LEVEL_SCRIPT(Level_105)
