// Level 44 (counter-rotors, a shape of its own): three bouncing third-turns against each other,
// then a long turn that leaves both 45 degrees the same way; the opening runs that half once before
// the cycle.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_44 : public LevelScript {
 public:
  Level_44() {
    LevelDefinition& head = define(44, counter_rotors::two_movers);
    head.draw_dir(-1, 1);
    const Row bounce = form(
        {turn("mover1", dir * 120, a, 0, easeOutBounce), turn("mover2", dir * -120, a, 0, easeOutBounce)});
    const Row long_turn =
        form({turn("mover1", dir * -315, c, 0, easeOutSine), turn("mover2", dir * 405, c, 0, easeOutSine)});
    // clang-format off
    const Steps first = {
        {"C1 x3", {bounce}, b},
        {"C4",    {long_turn}, d},
    };
    head.routine("rotateRutine")
        .opening(4, {
            {"O1 x3", {bounce}, b},
            {"O4",    {long_turn}, d},
        })
        .cycle(8, first + negated(first));
    // clang-format on
  }

 private:
  Seconds a = 1.3, b = 1.6, c = 1.5, d = 1.95;
};

LEVEL_SCRIPT(Level_44)
