// Level 25 (counter-rotors, a shape of its own): one object swings against two; three long swings
// with short swings back, a spin, and the same again with every angle negated.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_25 : public LevelScript {
 public:
  Level_25() {
    LevelDefinition& head = define(25, counter_rotors::bar_and_pair);
    head.draw_dir(-180, 180);
    const Row swing =
        form({turn("mover1", -dir, a, 0, easeInOutSine), turn("mover2_1", dir * 1.45, a, 0, easeInOutSine),
              turn("mover2_2", dir * 0.75, a, 0, easeInOutSine)});
    const Row back = form({turn("mover1", dir / 1.4, 0.63, 0, easeInOutSine),
                           turn("mover2_1", dir / -1.3, 0.63, 0, easeInOutSine),
                           turn("mover2_2", dir / -2.5, 0.63, 0, easeInOutSine)});
    // clang-format off
    const Steps first = {
        {"C1", {swing}, a},
        {"C2", {back}, 0.95},
        {"C3", {swing}, a},
        {"C4", {back}, 0.95},
        {"C5", {swing}, a},
        {"C6", {back}, 0.95},
        {"C7", {}, 0.125},
        {"C8", {turn("mover1", dir * -3.8, 3.75, 0, easeOutSine), turn("mover2_1", dir * 5.7, 3.75, 0, easeOutSine),
                turn("mover2_2", dir * 2.2, 3.75, 0, easeOutSine)}, 3.75},
        {"C9", {}, 0.85},
    };
    // clang-format on
    head.routine("rotateRutine").cycle(18, first + negated(first));
  }

 private:
  Seconds a = 1.4;
};

LEVEL_SCRIPT(Level_25)
