// Level 42 (sliders, a wave of its own): a column of six swings from side to side, each object 0.1
// s after the one above it.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_42 : public LevelScript {
 public:
  Level_42() {
    LevelDefinition& head = define(42, {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6"});
    // clang-format off
    const Steps right = {
        {"C1", {move_to("mover1", {1.325, 3.7}, a, 0, easeOutBack),
                move_to("mover2", {1.325, 2.8}, a, 0.1, easeOutBack),
                move_to("mover3", {1.325, 1.9}, a, 0.2, easeOutBack),
                move_to("mover4", {1.325, 1}, a, 0.3, easeOutBack),
                move_to("mover5", {1.325, 0.1}, a, 0.4, easeOutBack),
                move_to("mover6", {1.325, -0.8}, a, 0.5, easeOutBack)}, b},
    };
    // clang-format on
    // C2: C1 with every x negated.
    head.routine("moverRoutine").cycle(2, right + x_negated(right));
  }

 private:
  Seconds a = 0.7, b = 1.45;
};

LEVEL_SCRIPT(Level_42)
