// Level 3 (spinner and arms, a shape of its own): the spinner turns one and a half turns and back
// at constant speed while two pairs of arms step by 135 degrees in opposite senses, four steps out
// and four back.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_3 : public LevelScript {
 public:
  Level_3() {
    LevelDefinition& head = define(3, spinner_and_arms::spinner0_and_four_arms);
    head.draw_dir(-1, 1);
    const Names pair13 = {"mover1", "mover3"};
    const Names pair24 = {"mover2", "mover4"};
    // clang-format off
    head.routine("mover0Rutine").cycle(2, {
        {"C1", {turn("mover0", dir * -540, 10, 0, linear)}, 11},
        {"C2", {turn("mover0", dir * 540, 10, 0, linear)}, 11},
    });
    head.routine("moversRutine").cycle(8, {
        {"C1 x4", {turn(pair13, dir * -135, 1.5, 0, easeInExpo), turn(pair24, dir * 135, 1.5, 0, easeInExpo)}, 2.75},
        {"C5 x4", {turn(pair13, dir * 135, 1.5, 0, easeInExpo), turn(pair24, dir * -135, 1.5, 0, easeInExpo)}, 2.75},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_3)
