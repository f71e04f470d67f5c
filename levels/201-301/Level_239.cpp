// Level 239 (rotors, a shape of its own): one object turns in nine blocks of four short turns of
// 120 degrees and a long turn the same way; each cycle leaves it 1680 x dir on.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_239 : public LevelScript {
 public:
  Level_239() {
    LevelDefinition& head = define(239, rotors::lone_mover);
    head.draw_dir(-1, 1);
    // A block of each sense: four turns of 120 and a long turn (-600 in c, 720 in d).
    const Steps back = {
        {"C1 x4", {turn("mover", dir * -120, a, 0, easeInExpo)}, b},
        {"C5", {turn("mover", dir * -600, c, 0, easeInOutSine)}, c},
    };
    const Steps on = {
        {"C1 x4", {turn("mover", dir * 120, a, 0, easeInExpo)}, b},
        {"C5", {turn("mover", dir * 720, d, 0, easeInOutSine)}, d},
    };
    // The senses of the nine blocks: -, +, -, -, +, -, +, +, +.
    head.routine("rotate0Rutine").cycle(45, back + on + back + back + on + back + on + on + on);
  }

 private:
  Seconds a = 1.025, b = 1.25, c = 2.6, d = 3.05;
};

LEVEL_SCRIPT(Level_239)
