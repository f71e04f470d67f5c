// Level 8 (sliders): a bomb climbs and drops at either side over a sliding platform while fruit groups fly in from the origin.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_8 : public LevelScript {
 public:
  Reference mover_Bomb{this, "mover_Bomb"}, mover_Bomb_Platform{this, "mover_Bomb_Platform"}, mover_Fruits_1{this, "mover_Fruits_1"}, mover_Fruits_2{this, "mover_Fruits_2"};

  Level_8() {
    LevelDefinition& head = define(8);
    head.routine("moverBombRoutine").cycle(4, {
        {"C1", {move_to("mover_Bomb", {-1.15, 2.05}, 0.65, 0, linear)}, 0.675},
        {"C2", {move_to("mover_Bomb", {-1.15, -0.1}, 0.85, 0, linear),
                fly_in("mover_Fruits_1", {0, 0}, 0.2, 0, linear)}, 0.875},
        {"C3", {move_to("mover_Bomb", {1.15, 2.05}, 0.65, 0, linear)}, 0.675},
        {"C4", {move_to("mover_Bomb", {1.15, -0.1}, 0.85, 0, linear),
                fly_in("mover_Fruits_2", {0, 0}, 0.2, 0, linear)}, 0.875},
    });
    head.routine("moverBombPlatformRoutine").cycle(2, {
        {"C1", {move_to("mover_Bomb_Platform", {-1.15, -0.85}, 1.5, 0, linear)}, 1.55},
        {"C2", {move_to("mover_Bomb_Platform", {1.15, -0.85}, 1.5, 0, linear)}, 1.55},
    });
  }
};

LEVEL_SCRIPT(Level_8)
