// Level 100 (counter-rotors, a shape of its own): a pair turns by 155 times dir and 90 back, in
// fourteen signed pairs of which the second seven negate the first.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_100 : public LevelScript {
 public:
  Level_100() {
    LevelDefinition& head = define(100, counter_rotors::two_movers);
    head.draw_dir(-1, 1);
    // clang-format off
    const Steps P = {
        {"C1", {turn("mover1", dir * -155, a, 0, easeInCubic), turn("mover2", dir * 155, a, 0, easeInCubic)}, a},
        {"C2", {turn("mover1", dir * 90, b, 0, easeOutCubic), turn("mover2", dir * -90, b, 0, easeOutCubic)}, b},
    };
    // clang-format on
    const Steps first = in_sign_order(P, {plus, minus, plus, minus * 2, plus * 2});  // P N P N N P P
    head.routine("rotateRutine").cycle(28, first + negated(first));
  }

 private:
  Seconds a = 0.95, b = 0.8;
};

LEVEL_SCRIPT(Level_100)
