// Level 140 (counter-rotors, a shape of its own): two objects turn against each other by a half,
// three quarters, a whole, three quarters and a half turn with a bounce; each cycle leaves them
// half a turn on.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_140 : public LevelScript {
 public:
  Level_140() {
    LevelDefinition& head = define(140, counter_rotors::two_movers);
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("moversRoutine").cycle(5, {
        {"C1", {turn("mover1", dir * -180, 2.05, 0, easeOutBounce), turn("mover2", dir * 180, 2.05, 0, easeOutBounce)}, 2.45},
        {"C2", {turn("mover1", dir * 270, 2.7, 0, easeOutBounce), turn("mover2", dir * -270, 2.7, 0, easeOutBounce)}, 3.1},
        {"C3", {turn("mover1", dir * -360, 3.5, 0, easeOutBounce), turn("mover2", dir * 360, 3.5, 0, easeOutBounce)}, 3.95},
        {"C4", {turn("mover1", dir * 270, 2.7, 0, easeOutBounce), turn("mover2", dir * -270, 2.7, 0, easeOutBounce)}, 3.1},
        {"C5", {turn("mover1", dir * -180, 2.05, 0, easeOutBounce), turn("mover2", dir * 180, 2.05, 0, easeOutBounce)}, 2.45},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_140)
