// Level 136 (rotors, a shape of its own): a platform and its tray rock together without rest, with
// kicks of 1.75 x dir; each cycle leaves them half a turn further on.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_136 : public LevelScript {
 public:
  Level_136() {
    LevelDefinition& head = define(136, rotors::mover_and_tray);
    head.draw_dir(-120, 120);
    const Names& both = rotors::mover_and_tray;
    const Step first = {"C1", {turn(both, -dir, a, 0, easeInOutSine)}, a};
    const Step second = {"C2", {turn(both, dir, a, 0, easeInOutSine)}, a};
    const Step fourth = {"C4", {turn(both, dir * 1.75, a, 0, easeInOutSine)}, a};
    // clang-format off
    head.routine("rotateRutine").cycle(12, {
        first,
        second,
        {"C3", first},
        fourth,
        {"C5", first},
        {"C6", second},
        {"C7", {turn(both, dir * -1.75, a, 0, easeInOutSine)}, a},
        {"C8", second},
        {"C9", first},
        {"C10", fourth},
        {"C11", first},
        {"C12", fourth},
    });
    // clang-format on
  }

 private:
  Seconds a = 0.9;
};

LEVEL_SCRIPT(Level_136)
