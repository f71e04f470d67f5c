// Level 112 (rotors, a shape of its own): four bouncing turns of different sizes and senses; the
// cycle's turns add up to dir x -10.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_112 : public LevelScript {
 public:
  Level_112() {
    LevelDefinition& head = define(112, rotors::two_movers);
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotateRutine").cycle(4, {
        {"C1", {turn("mover2", dir * -230, 1.86, 0, easeOutBounce)}, 2.21},
        {"C2", {turn("mover2", dir * 270, 2.14, 0, easeOutBounce)}, 2.464},
        {"C3", {turn("mover2", dir * -360, 2.76, 0, easeOutBounce)}, 3.1},
        {"C4", {turn("mover2", dir * 310, 2.5, 0, easeOutBounce)}, 2.85},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_112)
