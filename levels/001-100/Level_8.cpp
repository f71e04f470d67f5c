// Level 8 (sliders, bomb climb): a bomb climbs and drops at either side over a sliding platform
// while fruit groups fly in from the origin.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_8 : public LevelScript {
 public:
  Level_8() {
    using namespace sliders;
    bomb_climb(define(8, {"mover_Bomb", "mover_Bomb_Platform", "mover_Fruits_1", "mover_Fruits_2"}),
               {.left_top = {-1.15, 2.05}, .left_bottom = {-1.15, -0.1},
                .right_top = {1.15, 2.05}, .right_bottom = {1.15, -0.1},
                .climb_time = 0.65, .climb_wait = 0.675, .drop_time = 0.85, .drop_wait = 0.875,
                .platform_left = {-1.15, -0.85}, .platform_right = {1.15, -0.85},
                .platform_time = 1.5, .platform_wait = 1.55});
  }
};

LEVEL_SCRIPT(Level_8)
