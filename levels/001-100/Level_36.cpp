// Level 36 (hub and satellites, a shape of its own): hub and satellites turn the same way, a half
// turn of one with a quarter turn of the other, swapping every step; the cycle's turns add up to 0.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_36 : public LevelScript {
 public:
  Level_36() {
    LevelDefinition& head = define(36, hub_and_satellites::main_hub_and_two_satellites);
    head.draw_dir(-1, 1);
    const Names& hub = hub_and_satellites::main_hub;
    const Names& satellites = hub_and_satellites::two_satellites;
    // clang-format off
    const Steps block = {
        {"C1", {turn(hub, dir * -180, a, 0, easeInOutSine),
                turn(satellites, dir * -90, a, 0, easeInOutSine)}, b},
        {"C2", {turn(hub, dir * -90, a, 0, easeInOutSine),
                turn(satellites, dir * -180, a, 0, easeInOutSine)}, b},
    };
    // clang-format on
    head.routine("rotate12Rutine").cycle(8, in_sign_order(block, {plus * 2, minus * 2}));
  }

 private:
  Seconds a = 1.15, b = 2;
};

LEVEL_SCRIPT(Level_36)
