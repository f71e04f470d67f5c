// Level 10 (hub and satellites, a shape of its own): an eight-spoke wheel. The satellites make two
// full turns, the hub half a turn, then the hub a quarter back while the satellites make half a
// turn; the cycle's turns add up to 0.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_10 : public LevelScript {
 public:
  Level_10() {
    LevelDefinition& head = define(10, hub_and_satellites::main_hub_and_eight_satellites);
    head.draw_dir(360, -360);
    const Names& hub = hub_and_satellites::main_hub;
    const Names& satellites = hub_and_satellites::eight_satellites;
    // clang-format off
    const Steps block = {
        {"C1 x2", {turn(satellites, -dir, a, 0, easeInOutSine)}, b},
        {"C3",    {turn(hub, dir * -0.5, 1, 0, easeInSine)}, 1.02},
        {"C4",    {turn(hub, (dir / 360) * 90, 0.8, 0, easeOutSine),
                   turn(satellites, dir * -0.5, c, 0, easeOutBack)}, d},
    };
    // clang-format on
    head.routine("moversRoutine")
        .cycle(32, in_sign_order(block, {plus, minus, plus, minus, minus, plus, minus, plus}));
  }

 private:
  Seconds a = 0.8, b = 0.835, c = 0.9, d = 2.05;
};

LEVEL_SCRIPT(Level_10)
