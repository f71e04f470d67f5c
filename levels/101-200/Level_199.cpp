// Level 199 (spinner and arms, a shape of its own): the spinner turns 630 at constant speed and
// back; the arms follow 1 s behind with half turns every 4.5 s.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_199 : public LevelScript {
 public:
  Level_199() {
    using namespace spinner_and_arms;
    LevelDefinition& head = define(199, spinner0_and_arms_2_and_4);
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("mover0Rutine").cycle(2, {
        {"C1", {turn(spinner0, dir * -630, 8.5, 0, linear)}, 9},
        {"C2", {turn(spinner0, dir * 630, 8.5, 0, linear)}, 9},
    });
    head.routine("moversRoutine").opening(1, {
        {"O1", {}, 1},
    }).cycle(4, {
        {"C1 x2", {turn({"mover4", "mover2"}, dir * -180, 1.5, 0, easeInExpo)}, 4.5},
        {"C3 x2", {turn({"mover4", "mover2"}, dir * 180, 1.5, 0, easeInExpo)}, 4.5},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_199)
