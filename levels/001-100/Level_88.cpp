// Level 88 (hub and satellites, a shape of its own): an eight-spoke wheel. The hub makes half a
// turn alone, then turns a quarter back while the satellites make half a turn; per cycle the hub
// turns by dir / -4 and the satellites by dir / -2.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_88 : public LevelScript {
 public:
  Level_88() {
    LevelDefinition& head = define(88, hub_and_satellites::main_hub_and_eight_satellites);
    head.draw_dir(360, -360);
    const Names& hub = hub_and_satellites::main_hub;
    const Names& satellites = hub_and_satellites::eight_satellites;
    // clang-format off
    const Steps block = {
        {"C1", {turn(hub, dir * -0.5, a, 0, easeInSine)}, b},
        {"C2", {turn(hub, (dir / 360) * 90, c, 0, easeOutSine),
                turn(satellites, dir * -0.5, c, 0, easeOutBack)}, d},
    };
    // clang-format on
    head.routine("moversRoutine")
        .cycle(18, in_sign_order(block, {plus * 2, minus, plus, minus * 2, plus * 2, minus}));
  }

 private:
  Seconds a = 0.9, b = 0.925, c = 0.85, d = 1.35;
};

LEVEL_SCRIPT(Level_88)
