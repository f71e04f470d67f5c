// Level 21 (hub and satellites, a shape of its own): the hub with mover1 and mover3 turns 135
// degrees one way while mover2 and mover4 turn the other, eight steps each way; the cycle's turns
// add up to 0.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_21 : public LevelScript {
 public:
  Level_21() {
    LevelDefinition& head = define(21, hub_and_satellites::hub0_and_four_satellites);
    head.draw_dir(-1, 1);
    const Names& hub = hub_and_satellites::hub0;
    // clang-format off
    const Steps block = {
        {"C1", {turn(hub, dir * -135, 1.5, 0, easeOutCubic),
                turn({"mover1", "mover3"}, dir * -135, 1.5, 0, easeInExpo),
                turn({"mover2", "mover4"}, dir * 135, 1.5, 0, easeInExpo)}, 2.35},
    };
    // clang-format on
    head.routine("rotateRutine").cycle(16, in_sign_order(block, {plus * 8, minus * 8}));
  }
};

LEVEL_SCRIPT(Level_21)
