// Level 194 (hub and satellites, a shape of its own): the hub turns by twice dir on a spring while
// its satellites rock by 45 in pairs, in lock-step routines of their own.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_194 : public LevelScript {
 public:
  Level_194() {
    LevelDefinition& head = define(194, hub_and_satellites::main_hub_and_four_satellites);
    head.draw_dir(-45, 45);
    const Names& hub = hub_and_satellites::main_hub;
    // clang-format off
    head.routine("rotateMainRutine").cycle(10, {
        {"C1 x4", {turn(hub, dir * -2, a, 0, spring)}, b},
        {"C5 x4", {turn(hub, dir + dir, a, 0, spring)}, b},
        {"C9",    {turn(hub, dir * -2, a, 0, spring)}, b},
        {"C10",   {turn(hub, dir + dir, a, 0, spring)}, b},
    });
    head.routine("rotate1234Rutine").cycle(2, {
        {"C1", {turn({"mover1", "mover4"}, 45, a, 0, spring),
                turn({"mover2", "mover3"}, -45, a, 0, spring)}, b},
        {"C2", {turn({"mover1", "mover4"}, -45, a, 0, spring),
                turn({"mover2", "mover3"}, 45, a, 0, spring)}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 0.8, b = 1.15;
};

LEVEL_SCRIPT(Level_194)
