// Level 171 (rotors, a shape of its own): one object swings by 120 degrees with a bounce and rests
// between swings; each cycle leaves it a third of a turn on.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_171 : public LevelScript {
 public:
  Level_171() {
    LevelDefinition& head = define(171, rotors::main_mover);
    head.draw_dir(-1, 1);
    const Row back = turn(rotors::main_mover, dir * -120, a, 0, easeOutBounce);
    const Row on = turn(rotors::main_mover, dir * 120, a, 0, easeOutBounce);
    // clang-format off
    head.routine("mainSpeedBoostRoutine").cycle(9, {
        {"C1 x2", {back}, b},
        {"C3 x2", {on}, b},
        {"C5", {back}, b},
        {"C6 x3", {on}, b},
        {"C9", {back}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.05, b = 1.65;
};

LEVEL_SCRIPT(Level_171)
