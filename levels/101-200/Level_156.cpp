// Level 156 (spinner and arms, a shape of its own): a spinner turns two whole turns and back at
// constant speed while two bomb arms swing out and home on a beat of their own.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_156 : public LevelScript {
 public:
  Level_156() {
    LevelDefinition& head = define(156, {"mover", "moverL", "moverR"});
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotateRutine").cycle(2, {
        {"C1", {turn("mover", dir * -720, 6.5, 0, linear)}, 7},
        {"C2", {turn("mover", dir * 720, 6.5, 0, linear)}, 7},
    });
    head.routine("rotateBombRutine").cycle(2, {
        {"C1", {turn("moverL", -90, 0.55, 0, easeOutBounce), turn("moverR", 90, 0.55, 0, easeOutBounce)}, 0.95},
        {"C2", {turn("moverL", 90, 0.55, 0, easeOutBounce), turn("moverR", -90, 0.55, 0, easeOutBounce)}, 1.3},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_156)
