// Level 186 (sliders, bomb climb): the scheme of Level 8 on a wider zig-zag whose right descent
// runs 0.01 to the left, every move lasting its whole wait.
#include "levels/families/sliders.h"

class Level_186 : public LevelScript {
 public:
  Level_186() {
    using namespace sliders;
    bomb_climb(define(186, {"mover_Fruits_1", "mover_Fruits_2", "mover_Bomb", "mover_Bomb_Platform"}),
               {.left_top = {-1.42, 2.125},
                .left_bottom = {-1.42, -0.1},
                .right_top = {1.43, 2.125},
                .right_bottom = {1.42, -0.1},
                .climb_time = 0.75,
                .climb_wait = 0.75,
                .drop_time = 0.95,
                .drop_wait = 0.95,
                .platform_left = {-1.45, -0.85},
                .platform_right = {1.45, -0.85},
                .platform_time = 1.7,
                .platform_wait = 1.7});
  }
};

LEVEL_SCRIPT(Level_186)
