// Level 204 (rotors, a shape of its own): two objects rock 45 degrees together with an overshoot,
// six times one way and four the other, so each cycle leaves them 90 x dir on; two bomb arms swing
// out in mirror and home on a beat of their own.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_204 : public LevelScript {
 public:
  Level_204() {
    const Names both = {"mover", "mover1"};
    LevelDefinition& head = define(204, both + "moverL" + "moverR");
    head.draw_dir(-1, 1);
    const Row back = turn(both, dir * -45, 0.55, 0, easeOutBack),
              on = turn(both, dir * 45, 0.55, 0, easeOutBack);
    // clang-format off
    head.routine("rotateRutine").cycle(10, {
        {"C1", {back}, 0.75},
        {"C2", {on}, 0.75},
        {"C3", {back}, 0.75},
        {"C4 x4", {on}, 0.75},
        {"C8", {back}, 0.75},
        {"C9", {on}, 0.75},
        {"C10", {back}, 0.75},
    });
    head.routine("rotateBombRutine").cycle(2, {
        {"C1", {turn("moverL", -90, 0.7, 0, easeOutBounce), turn("moverR", 90, 0.7, 0, easeOutBounce)}, 1.15},
        {"C2", {turn("moverL", 90, 0.7, 0, easeOutBounce), turn("moverR", -90, 0.7, 0, easeOutBounce)}, 1.55},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_204)
