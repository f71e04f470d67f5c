// Level 23 (counter-rotors, a shape of its own): a pair turns by opposite quarter-turn multiples;
// the second half of the cycle undoes the first.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_23 : public LevelScript {
 public:
  Level_23() {
    LevelDefinition& head = define(23, counter_rotors::two_movers);
    head.draw_dir(-90, 90);
    // clang-format off
    const Steps first = {
        {"C1", {turn("mover1", dir * -3, 1.75, 0, easeInOutSine), turn("mover2", dir * 3, 1.75, 0, easeInOutSine)}, 2.3},
        {"C2", {turn("mover1", dir * 4, 2.3, 0, easeInOutSine), turn("mover2", dir * -4, 2.3, 0, easeInOutSine)}, 2.85},
        {"C3", {turn("mover1", -dir, 0.85, 0, easeInOutSine), turn("mover2", dir, 0.85, 0, easeInOutSine)}, 1.4},
        {"C4", {turn("mover1", dir * 2, 1.25, 0, easeInOutSine), turn("mover2", dir * -2, 1.25, 0, easeInOutSine)}, 1.8},
        {"C5", {turn("mover1", dir * -3, 1.75, 0, easeInOutSine), turn("mover2", dir * 3, 1.75, 0, easeInOutSine)}, 2.3},
        {"C6", {turn("mover1", dir, 0.85, 0, easeInOutSine), turn("mover2", -dir, 0.85, 0, easeInOutSine)}, 1.4},
    };
    // clang-format on
    head.routine("mover1Routine").cycle(12, first + negated(first));
  }
};

LEVEL_SCRIPT(Level_23)
