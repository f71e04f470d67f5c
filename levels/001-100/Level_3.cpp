// Level 3 (spinner and arms, a shape of its own): the spinner turns one and a half turns and back
// at constant speed while two pairs of arms step by 135 degrees in opposite senses, four steps out
// and four back.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_3 : public LevelScript {
 public:
  Level_3() {
    using namespace spinner_and_arms;
    LevelDefinition& head = define(3, spinner0_and_four_arms);
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("mover0Rutine").cycle(2, {
        {"C1", {turn(spinner0, dir * -540, 10, 0, linear)}, 11},
        {"C2", {turn(spinner0, dir * 540, 10, 0, linear)}, 11},
    });
    head.routine("moversRutine").cycle(8, {
        {"C1 x4", {turn(arms_1_and_3, dir * -135, 1.5, 0, easeInExpo), turn(arms_2_and_4, dir * 135, 1.5, 0, easeInExpo)}, 2.75},
        {"C5 x4", {turn(arms_1_and_3, dir * 135, 1.5, 0, easeInExpo), turn(arms_2_and_4, dir * -135, 1.5, 0, easeInExpo)}, 2.75},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_3)
