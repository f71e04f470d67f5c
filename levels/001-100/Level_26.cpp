// Level 26 (rotors, a shape of its own): one object flips by half turns on a spring; each cycle
// adds one full turn.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_26 : public LevelScript {
 public:
  Level_26() {
    LevelDefinition& head = define(26, rotors::lone_mover);
    head.draw_dir(-180, 180);
    // clang-format off
    head.routine("rotateRutine").cycle(24, {
        {"C1 x3", {turn("mover", -dir, a, 0, spring)}, b},
        {"C4 x4", {turn("mover", dir, a, 0, spring)}, b},
        {"C8", {turn("mover", -dir, a, 0, spring)}, b},
        {"C9", {turn("mover", dir, a, 0, spring)}, b},
        {"C10", {turn("mover", -dir, a, 0, spring)}, b},
        {"C11", {turn("mover", dir, a, 0, spring)}, b},
        {"C12 x3", {turn("mover", -dir, a, 0, spring)}, b},
        {"C15 x2", {turn("mover", dir, a, 0, spring)}, b},
        {"C17 x2", {turn("mover", -dir, a, 0, spring)}, b},
        {"C19", {turn("mover", dir, a, 0, spring)}, b},
        {"C20", {turn("mover", -dir, a, 0, spring)}, b},
        {"C21", {turn("mover", dir, a, 0, spring)}, b},
        {"C22 x2", {turn("mover", -dir, a, 0, spring)}, b},
        {"C24", {turn("mover", dir, a, 0, spring)}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.8, b = 2.55;
};

LEVEL_SCRIPT(Level_26)
