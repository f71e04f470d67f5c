// Level 31 (rotors, a shape of its own): nine groups of four kicks of 120 and a long spin; each
// cycle adds 1680 x dir.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

// A negative group turns by 4 x -120 - 600 = -1080, three whole turns, so it ends at the angle
// where it began; a positive one turns by 480 + 720 = 1200 and ends 120 x dir further on. Five
// positive groups against four negative ones leave the object 240 x dir past its starting angle.
class Level_31 : public LevelScript {
 public:
  // The 45 given to cycle counts repeats singly: nine groups of 4 + 1 steps.
  Level_31() {
    LevelDefinition& head = define(31, rotors::lone_mover);
    // Here dir is only a sign; the table's factors carry the degrees.
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotate0Rutine").cycle(45, {
        {"C1 x4", {turn("mover", dir * -120, a, 0, easeInExpo)}, b},
        {"C5", {turn("mover", dir * -600, c, 0, easeInOutSine)}, c},
        {"C6 x4", {turn("mover", dir * 120, a, 0, easeInExpo)}, b},
        {"C10", {turn("mover", dir * 720, d, 0, easeInOutSine)}, d},
        {"C11 x4", {turn("mover", dir * -120, a, 0, easeInExpo)}, b},
        {"C15", {turn("mover", dir * -600, c, 0, easeInOutSine)}, c},
        {"C16 x4", {turn("mover", dir * -120, a, 0, easeInExpo)}, b},
        {"C20", {turn("mover", dir * -600, c, 0, easeInOutSine)}, c},
        {"C21 x4", {turn("mover", dir * 120, a, 0, easeInExpo)}, b},
        {"C25", {turn("mover", dir * 720, d, 0, easeInOutSine)}, d},
        {"C26 x4", {turn("mover", dir * -120, a, 0, easeInExpo)}, b},
        {"C30", {turn("mover", dir * -600, c, 0, easeInOutSine)}, c},
        {"C31 x4", {turn("mover", dir * 120, a, 0, easeInExpo)}, b},
        {"C35", {turn("mover", dir * 720, d, 0, easeInOutSine)}, d},
        {"C36 x4", {turn("mover", dir * 120, a, 0, easeInExpo)}, b},
        {"C40", {turn("mover", dir * 720, d, 0, easeInOutSine)}, d},
        {"C41 x4", {turn("mover", dir * 120, a, 0, easeInExpo)}, b},
        {"C45", {turn("mover", dir * 720, d, 0, easeInOutSine)}, d},
    });
    // clang-format on
  }

 private:
  // Kicks rest for b - a = 0.1 s. Spins use one value as time and wait, so the next step starts as
  // they end; 600 / c and 720 / d both average 300 degrees per second.
  Seconds a = 0.85, b = 0.95, c = 2, d = 2.4;
};

LEVEL_SCRIPT(Level_31)
