// Level 22 (sliders, a shape of its own): three bombs cross from side to side, the middle one
// against the others, while two bars trade heights.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_22 : public LevelScript {
 public:
  Level_22() {
    LevelDefinition& head = define(22, {"moverBomb1", "moverBomb2", "moverBomb3", "mover_I_", "mover_I_I_"});
    head.routine("moverBombsRoutine").cycle(2, {
        {"C1", {move_to({"moverBomb1", "moverBomb2", "moverBomb3", "mover_I_", "mover_I_I_"}, {{-1.8, 2.9}, {1.8, 1.5}, {-1.8, 0.1}, {0, 0.1}, {0, -0.1}}, a, 0, easeInOutCubic)}, b},
        {"C2", {move_to({"moverBomb1", "moverBomb2", "moverBomb3", "mover_I_", "mover_I_I_"}, {{1.8, 2.9}, {-1.8, 1.5}, {1.8, 0.1}, {0, -0.1}, {0, 0.1}}, a, 0, easeInOutCubic)}, b},
    });
  }

 private:
  Seconds a = 1.75, b = 1.9;
};

LEVEL_SCRIPT(Level_22)
