// Level 232 (rotors, a shape of its own): one object turns 135 degrees with a bounce in blocks of
// four, each block closed by a three-quarter turn; each cycle leaves it -540 x dir on.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_232 : public LevelScript {
 public:
  Level_232() {
    LevelDefinition& head = define(232, rotors::lone_mover);
    head.draw_dir(-1, 1);
    const Row back = turn("mover", dir * -135, a, 0, easeOutBounce),
              on = turn("mover", dir * 135, a, 0, easeOutBounce);
    const Row long_on = turn("mover", dir * 270, c, 0, easeOutBounce);
    const Row long_back = turn("mover", dir * -270, c, 0, easeOutBounce);
    // clang-format off
    head.routine("SpeedBoostRoutine").cycle(20, {
        {"C1 x4", {back}, b},
        {"C5", {long_on}, d},
        {"C6", {on}, b},
        {"C7", {back}, b},
        {"C8", {on}, b},
        {"C9", {back}, b},
        {"C10", {long_back}, d},
        {"C11 x4", {on}, b},
        {"C15", {long_back}, d},
        {"C16", {back}, b},
        {"C17", {on}, b},
        {"C18", {back}, b},
        {"C19", {on}, b},
        {"C20", {long_back}, d},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.6, b = 2.15, c = 2.95, d = 3.3;
};

LEVEL_SCRIPT(Level_232)
