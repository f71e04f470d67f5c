// Level 22 (sliders, a shape of its own): three bombs cross from side to side, the middle one
// against the others, while two bars trade heights.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_22 : public LevelScript {
 public:
  Level_22() {
    LevelDefinition& head = define(22, sliders::Level_22_references);
    // clang-format off
    head.routine("moverBombsRoutine").cycle(2, {
        {"C1", {move_to(sliders::Level_22_references, sliders::Level_22_step_1, a, 0, easeInOutCubic)}, b},
        {"C2", {move_to(sliders::Level_22_references, sliders::Level_22_step_2, a, 0, easeInOutCubic)}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.75, b = 1.9;
};

LEVEL_SCRIPT(Level_22)
