// Level 72 (counter-rotors, a shape of its own): one object swings against two, a long swing and a
// shorter swing back, in ten signed pairs; the cycle leaves them turned.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_72 : public LevelScript {
 public:
  Level_72() {
    LevelDefinition& head = define(72, counter_rotors::bar_and_pair);
    head.draw_dir(-180, 180);
    // clang-format off
    const Steps P = {
        {"C1", {turn("mover1", -dir, a, 0, easeInOutSine), turn("mover2_1", dir * 1.45, a, 0, easeInOutSine),
                turn("mover2_2", dir * 0.7, a, 0, easeInOutSine)}, a},
        {"C2", {turn("mover1", dir / 1.4, b, 0, easeInOutSine), turn("mover2_1", dir / -1.3, b, 0, easeInOutSine),
                turn("mover2_2", dir / -2.5, b, 0, easeInOutSine)}, c},
    };
    // clang-format on
    // P P N P N N P N N N
    head.routine("rotateRutine")
        .cycle(20, in_sign_order(P, {plus * 2, minus, plus, minus * 2, plus, minus * 3}));
  }

 private:
  Seconds a = 1.15, b = 0.75, c = 1.25;
};

LEVEL_SCRIPT(Level_72)
