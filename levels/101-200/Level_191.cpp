// Level 191 (hub and satellites, pairs each way and hub): the scheme of Level 105, slower.
#include "levels/families/hub_and_satellites.h"

using steps::Seconds;

class Level_191 : public LevelScript {
 public:
  Level_191() {
    using namespace hub_and_satellites;
    pairs_each_way_and_hub(
        define(191, pairs_each_way_and_hub_references), {.a = 0.75, .b = 0.8, .c = 1.1, .d = 1.3});
  }
};

LEVEL_SCRIPT(Level_191)
