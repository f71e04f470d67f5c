// Level 39 (hub and satellites, a shape of its own): the satellites make a full turn one after
// another while the hub turns two thirds of a turn the same way; the cycle's turns add up to 0.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_39 : public LevelScript {
 public:
  Level_39() {
    LevelDefinition& head = define(39, hub_and_satellites::main_hub_and_three_satellites);
    head.draw_dir(-360, 360);
    const Names& hub = hub_and_satellites::main_hub;
    // clang-format off
    const Steps block = {
        {"C1", {turn("mover1", -dir, a, 0.4, easeOutSine),
                turn("mover3", -dir, a, 0.8, easeOutSine),
                turn("mover2", -dir, a, 1.2, easeOutSine),
                turn(hub, dir / -1.5, a, 0, easeOutSine)}, b},
    };
    // clang-format on
    head.routine("rotate1Rutine").cycle(6, in_sign_order(block, {plus, minus * 2, plus, minus, plus}));
  }

 private:
  Seconds a = 2.15, b = 3.75;
};

LEVEL_SCRIPT(Level_39)
