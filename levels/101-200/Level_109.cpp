// Level 109 (sliders, a shape of its own): one object shuttles along y = 0 between x = 3.6 and
// 0.05, with a shorter shuttle after the second and the fifth long one; the other does the same in
// mirror about x = 0.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_109 : public LevelScript {
 public:
  Level_109() {
    LevelDefinition& head = define(109, sliders::two_movers);
    // clang-format off
    const Steps rotate1 = {
        {"C1",  {move_to("mover1", {3.6, 0}, a, 0, easeInExpo)}, b},
        {"C2",  {move_to("mover1", {0.05, 0}, a, 0, easeInExpo)}, b},
        {"C3",  {move_to("mover1", {3.6, 0}, a, 0, easeInExpo)}, b},
        {"C4",  {move_to("mover1", {0.05, 0}, a, 0, easeInExpo)}, b},
        {"C5",  {move_to("mover1", {2.7, 0}, c, 0, easeInExpo)}, d},
        {"C6",  {move_to("mover1", sliders::Level_109_home, c, 0, easeInExpo)}, d},
        {"C7",  {move_to("mover1", {3.6, 0}, a, 0, easeInExpo)}, b},
        {"C8",  {move_to("mover1", {0.05, 0}, a, 0, easeInExpo)}, b},
        {"C9",  {move_to("mover1", {3.6, 0}, a, 0, easeInExpo)}, b},
        {"C10", {move_to("mover1", {0.05, 0}, a, 0, easeInExpo)}, b},
        {"C11", {move_to("mover1", {3.6, 0}, a, 0, easeInExpo)}, b},
        {"C12", {move_to("mover1", {0.05, 0}, a, 0, easeInExpo)}, b},
        {"C13", {move_to("mover1", {2.7, 0}, c, 0, easeInExpo)}, d},
        {"C14", {move_to("mover1", sliders::Level_109_home, c, 0, easeInExpo)}, d},
    };
    // clang-format on
    head.routine("rotate1Rutine").cycle(14, rotate1);
    // The steps of rotate1Rutine with mover2 in place of mover1 and every x negated.
    head.routine("rotate2Rutine").cycle(14, with_objects(x_negated(rotate1), {{"mover1", "mover2"}}));
  }

 private:
  Seconds a = 0.75, b = 0.775, c = 0.65, d = 0.675;
};

LEVEL_SCRIPT(Level_109)
