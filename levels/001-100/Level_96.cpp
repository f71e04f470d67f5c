// Level 96 (hub and satellites, a shape of its own): the hub and three satellites make a full turn,
// the satellites one after another, then the hub turns a third back alone; per cycle the satellites
// turn by -dir and the hub by two thirds of -dir.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_96 : public LevelScript {
 public:
  Level_96() {
    LevelDefinition& head = define(96, hub_and_satellites::main_hub_and_three_satellites);
    head.draw_dir(-360, 360);
    const Names& hub = hub_and_satellites::main_hub;
    // clang-format off
    const Steps block = {
        {"C1", {turn("mover1", -dir, a, 0, easeInSine),
                turn("mover3", -dir, a, 0.1, easeInSine),
                turn("mover2", -dir, a, 0.2, easeInSine),
                turn(hub, -dir, a, 0, easeOutSine)}, b},
        {"C2", {turn(hub, dir / 3, c, 0, easeInExpo)}, d},
    };
    // clang-format on
    head.routine("rotate1Rutine").cycle(14, in_sign_order(block, {plus, minus * 2, plus, minus, plus * 2}));
  }

 private:
  Seconds a = 2.35, b = 2.65, c = 1.05, d = 1.7;
};

LEVEL_SCRIPT(Level_96)
