// Level 8 (sliders, bomb climb): a bomb climbs and drops at either side over a sliding platform
// while fruit groups fly in from the origin.
#include "levels/families/sliders.h"

class Level_8 : public LevelScript {
 public:
  Level_8() {
    using namespace sliders;
    bomb_climb(define(8, climbing_bomb + bomb_platform + fruit_groups), Level_8_constants);
  }
};

LEVEL_SCRIPT(Level_8)
