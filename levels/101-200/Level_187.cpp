// Level 187 (rotors, a shape of its own): springing steps of 120, each group of three closed by a
// spin of 480; the cycle's turns add up to dir x 240.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_187 : public LevelScript {
 public:
  Level_187() {
    LevelDefinition& head = define(187, rotors::lone_mover1);
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("mover1Routine").cycle(16, {
        {"C1 x3",  {turn("mover1", dir * 120, a, 0, spring)}, b},
        {"C4",     {turn("mover1", dir * 480, c, 0, easeOutSine)}, d},
        {"C5 x3",  {turn("mover1", dir * -120, a, 0, spring)}, b},
        {"C8",     {turn("mover1", dir * -480, c, 0, easeOutSine)}, d},
        {"C9",     {turn("mover1", dir * 120, a, 0, spring)}, b},
        {"C10",    {turn("mover1", dir * -120, a, 0, spring)}, b},
        {"C11",    {turn("mover1", dir * 120, a, 0, spring)}, b},
        {"C12",    {turn("mover1", dir * 480, c, 0, easeOutSine)}, d},
        {"C13",    {turn("mover1", dir * -120, a, 0, spring)}, b},
        {"C14 x2", {turn("mover1", dir * 120, a, 0, spring)}, b},
        {"C16",    {turn("mover1", dir * -480, c, 0, easeOutSine)}, d},
    });
    // clang-format on
  }

 private:
  Seconds a = 0.85, b = 1.5, c = 1.7, d = 2.2;
};

LEVEL_SCRIPT(Level_187)
