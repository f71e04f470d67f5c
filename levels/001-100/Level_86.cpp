// Level 86 (rotors, a shape of its own): one object makes nine long turns of 300 (times dir), each
// kicked back by 180; the cycle's turns add up to -120 x dir.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_86 : public LevelScript {
 public:
  Level_86() {
    LevelDefinition& head = define(86, rotors::lone_mover);
    head.draw_dir(1, -1);
    // clang-format off
    head.routine("rotateRutine").cycle(18, {
        {"C1",  {turn("mover", dir * 300, a, 0, easeInOutSine)}, b},
        {"C2",  {turn("mover", dir * -180, c, 0, easeOutSine)}, d},
        {"C3",  {turn("mover", dir * 300, a, 0, easeInOutSine)}, b},
        {"C4",  {turn("mover", dir * -180, c, 0, easeOutSine)}, d},
        {"C5",  {turn("mover", dir * -300, a, 0, easeInOutSine)}, b},
        {"C6",  {turn("mover", dir * 180, c, 0, easeOutSine)}, d},
        {"C7",  {turn("mover", dir * -300, a, 0, easeInOutSine)}, b},
        {"C8",  {turn("mover", dir * 180, c, 0, easeOutSine)}, d},
        {"C9",  {turn("mover", dir * 300, a, 0, easeInOutSine)}, b},
        {"C10", {turn("mover", dir * -180, c, 0, easeOutSine)}, d},
        {"C11", {turn("mover", dir * -300, a, 0, easeInOutSine)}, b},
        {"C12", {turn("mover", dir * 180, c, 0, easeOutSine)}, d},
        {"C13", {turn("mover", dir * -300, a, 0, easeInOutSine)}, b},
        {"C14", {turn("mover", dir * 180, c, 0, easeOutSine)}, d},
        {"C15", {turn("mover", dir * 300, a, 0, easeInOutSine)}, b},
        {"C16", {turn("mover", dir * -180, c, 0, easeOutSine)}, d},
        {"C17", {turn("mover", dir * -300, a, 0, easeInOutSine)}, b},
        {"C18", {turn("mover", dir * 180, c, 0, easeOutSine)}, d},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.7, b = 1.9, c = 0.75, d = 1.35;
};

LEVEL_SCRIPT(Level_86)
