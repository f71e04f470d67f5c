// Level 28 (rotors, a shape of its own): two objects turn together by 115 three times, then 330
// back, and the same mirrored.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_28 : public LevelScript {
 public:
  Level_28() {
    LevelDefinition& head = define(28, rotors::two_movers);
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotateRutine").cycle(8, {
        {"C1 x3", {turn({"mover1", "mover2"}, dir * -115, 0.85, 0, easeInOutSine)}, 1.45},
        {"C4", {turn({"mover1", "mover2"}, dir * -330, 2, 0, easeInOutSine)}, 2.75},
        {"C5 x3", {turn({"mover1", "mover2"}, dir * 115, 0.85, 0, easeInOutSine)}, 1.45},
        {"C8", {turn({"mover1", "mover2"}, dir * 330, 2, 0, easeInOutSine)}, 2.75},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_28)
