// Level 150 (hub and satellites, a shape of its own): four satellites turn a quarter turn one after
// another, then the hub turns a quarter turn alone in the sense of the first; eighteen such pairs
// net a whole turn each way.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_150 : public LevelScript {
 public:
  Level_150() {
    LevelDefinition& head = define(150, hub_and_satellites::main_hub_and_four_satellites);
    head.draw_dir(-1, 1);
    const Names& hub = hub_and_satellites::main_hub;
    // The pair of steps 1-2: the satellites in the order mover1, mover3, mover2, mover4, 0.075 s
    // apart, then the hub in the sense of mover1.
    // clang-format off
    const Steps back = {
        {"C1", {turn("mover1", dir * -90, a, 0, easeInExpo), turn("mover3", dir * -90, a, 0.075, easeInExpo),
                turn("mover2", dir * 90, a, 0.15, easeInExpo), turn("mover4", dir * 90, a, 0.225, easeInExpo)}, b},
        {"C2", {turn(hub, dir * -90, c, 0, easeInExpo)}, d},
    };
    // clang-format on
    // Pairs 1, 2, 6, 7, 9, 10, 11, 14, 15, 16 and 17 have this form, pairs 3, 4, 5, 8, 12, 13 and 18
    // its mirror image.
    head.routine("rotate1Rutine")
        .cycle(36, in_sign_order(
                       back, {plus * 2, minus * 3, plus * 2, minus, plus * 3, minus * 2, plus * 4, minus}));
  }

 private:
  Seconds a = 0.5, b = 0.975, c = 0.75, d = 1.25;
};

LEVEL_SCRIPT(Level_150)
