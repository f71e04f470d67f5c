// Level 61 (hub and satellites, a shape of its own): the hub with mover1 and mover3 turns 135
// degrees one way while mover2 and mover4 turn the other; per cycle the first three turn by dir,
// the other two by -dir.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_61 : public LevelScript {
 public:
  Level_61() {
    LevelDefinition& head = define(61, hub_and_satellites::hub0_and_four_satellites);
    head.draw_dir(-135, 135);
    const Names& hub = hub_and_satellites::hub0;
    // clang-format off
    const Steps block = {
        {"C1", {turn(hub, -dir, a, 0, easeOutCubic),
                turn({"mover1", "mover3"}, -dir, a, 0, easeInExpo),
                turn({"mover2", "mover4"}, dir, a, 0, easeInExpo)}, b},
    };
    // clang-format on
    head.routine("rotateRutine")
        .cycle(13, in_sign_order(block, {plus, minus * 2, plus * 3, minus * 2, plus * 2, minus * 3}));
  }

 private:
  Seconds a = 1.4, b = 2.25;
};

LEVEL_SCRIPT(Level_61)
