// Level 186 (sliders): a bomb zig-zags over a sliding bomb platform; as it starts down on each side, the
// fruit group of that side flies in from the origin.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_186 : public LevelScript {
 public:
  Reference mover_Fruits_1{this, "mover_Fruits_1"}, mover_Fruits_2{this, "mover_Fruits_2"},
      mover_Bomb{this, "mover_Bomb"}, mover_Bomb_Platform{this, "mover_Bomb_Platform"};

  Level_186() {
    LevelDefinition& head = define(186);
    head.routine("moverBombRoutine").cycle(4, {
        {"C1", {move_to("mover_Bomb", {-1.42, 2.125}, 0.75, 0, linear)}, 0.75},
        {"C2", {move_to("mover_Bomb", {-1.42, -0.1}, 0.95, 0, linear),
                fly_in("mover_Fruits_1", {0, 0}, 0.2, 0, linear)}, 0.95},
        {"C3", {move_to("mover_Bomb", {1.43, 2.125}, 0.75, 0, linear)}, 0.75},
        {"C4", {move_to("mover_Bomb", {1.42, -0.1}, 0.95, 0, linear),
                fly_in("mover_Fruits_2", {0, 0}, 0.2, 0, linear)}, 0.95},
    });
    head.routine("moverBombPlatformRoutine").cycle(2, {
        {"C1", {move_to("mover_Bomb_Platform", {-1.45, -0.85}, 1.7, 0, linear)}, 1.7},
        {"C2", {move_to("mover_Bomb_Platform", {1.45, -0.85}, 1.7, 0, linear)}, 1.7},
    });
  }
};

LEVEL_SCRIPT(Level_186)
