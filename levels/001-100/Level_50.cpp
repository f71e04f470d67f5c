// Level 50 (hub and satellites, a shape of its own): the hub turns by 120 degrees at once and the
// three satellites half a turn the same way a little later; per cycle the hub turns by dir / 1.5
// and the satellites by dir.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_50 : public LevelScript {
 public:
  Level_50() {
    LevelDefinition& head = define(50, hub_and_satellites::main_hub_and_three_satellites);
    head.draw_dir(-180, 180);
    const Names& hub = hub_and_satellites::main_hub;
    // clang-format off
    const Steps block = {
        {"C1", {turn(hub, dir / -1.5, a, 0, easeInExpo),
                turn(hub_and_satellites::three_satellites, -dir, 0.95, 0.74, easeOutBounce)}, d},
    };
    // clang-format on
    head.routine("moverRoutine")
        .cycle(9, in_sign_order(block, {plus * 2, minus, plus, minus, plus, minus * 3}));
  }

 private:
  Seconds a = 0.93, d = 2.25;
};

LEVEL_SCRIPT(Level_50)
