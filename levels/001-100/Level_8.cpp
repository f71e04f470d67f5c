// Level 8 (sliders): a bomb climbs and drops at either side over a sliding platform while fruit groups fly in from the origin.
#include "levels/001-100/Level_8.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_8(LevelDefinition& head, const Level_8_Scheme& k) {
  head.routine("moverBombRoutine").cycle(4, {
      {"C1", {move_to("mover_Bomb", k.left_top, k.climb_time, 0, linear)}, k.climb_wait},
      {"C2", {move_to("mover_Bomb", k.left_bottom, k.drop_time, 0, linear),
              fly_in("mover_Fruits_1", {0, 0}, 0.2, 0, linear)}, k.drop_wait},
      {"C3", {move_to("mover_Bomb", k.right_top, k.climb_time, 0, linear)}, k.climb_wait},
      {"C4", {move_to("mover_Bomb", k.right_bottom, k.drop_time, 0, linear),
              fly_in("mover_Fruits_2", {0, 0}, 0.2, 0, linear)}, k.drop_wait},
  });
  head.routine("moverBombPlatformRoutine").cycle(2, {
      {"C1", {move_to("mover_Bomb_Platform", k.platform_left, k.platform_time, 0, linear)}, k.platform_wait},
      {"C2", {move_to("mover_Bomb_Platform", k.platform_right, k.platform_time, 0, linear)}, k.platform_wait},
  });
}

class Level_8 : public LevelScript {
 public:
  Level_8() {
    scheme_of_Level_8(define(8, {"mover_Bomb", "mover_Bomb_Platform", "mover_Fruits_1", "mover_Fruits_2"}), {.left_top = {-1.15, 2.05}, .left_bottom = {-1.15, -0.1},
                                  .right_top = {1.15, 2.05}, .right_bottom = {1.15, -0.1},
                                  .climb_time = 0.65, .climb_wait = 0.675, .drop_time = 0.85, .drop_wait = 0.875,
                                  .platform_left = {-1.15, -0.85}, .platform_right = {1.15, -0.85},
                                  .platform_time = 1.5, .platform_wait = 1.55});
  }
};

LEVEL_SCRIPT(Level_8)
