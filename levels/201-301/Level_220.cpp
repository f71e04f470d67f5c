// Level 220 (rotors, a shape of its own): one object turns 144 degrees with an ease that first
// pulls back, in runs of one to three turns of each sense; the cycle nets 0.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_220 : public LevelScript {
 public:
  Level_220() {
    LevelDefinition& head = define(220, rotors::lone_mover1);
    head.draw_dir(-144, 144);
    const Row on = turn("mover1", dir, a, 0, easeInBack), back = turn("mover1", -dir, a, 0, easeInBack);
    // clang-format off
    head.routine("rotateRutine").cycle(14, {
        {"C1 x2", {on}, b},
        {"C3", {back}, b},
        {"C4 x2", {on}, b},
        {"C6 x3", {back}, b},
        {"C9 x2", {on}, b},
        {"C11 x3", {back}, b},
        {"C14", {on}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.1, b = 1.55;
};

LEVEL_SCRIPT(Level_220)
