// Level 127 (rotors, a shape of its own): half turns only, on a spring; the cycle's turns add up to
// dir x -360.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_127 : public LevelScript {
 public:
  Level_127() {
    LevelDefinition& head = define(127, rotors::lone_mover);
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotateRutine").cycle(16, {
        {"C1 x2",  {turn("mover", dir * -180, a, 0, spring)}, b},
        {"C3",     {turn("mover", dir * 180, a, 0, spring)}, b},
        {"C4",     {turn("mover", dir * -180, a, 0, spring)}, b},
        {"C5",     {turn("mover", dir * 180, a, 0, spring)}, b},
        {"C6",     {turn("mover", dir * -180, a, 0, spring)}, b},
        {"C7 x2",  {turn("mover", dir * 180, a, 0, spring)}, b},
        {"C9 x3",  {turn("mover", dir * -180, a, 0, spring)}, b},
        {"C12 x3", {turn("mover", dir * 180, a, 0, spring)}, b},
        {"C15 x2", {turn("mover", dir * -180, a, 0, spring)}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.4, b = 1.65;
};

LEVEL_SCRIPT(Level_127)
