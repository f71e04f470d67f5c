// Level 163 (hub and satellites, a shape of its own): the hub turns first and its three satellites
// follow, all by the same angle; each cycle leaves every object dir further on.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_163 : public LevelScript {
 public:
  Level_163() {
    LevelDefinition& head = define(163, hub_and_satellites::main_hub_and_three_satellites);
    head.draw_dir(-120, 120);
    const Names& hub = hub_and_satellites::main_hub;
    const Names& satellites = hub_and_satellites::three_satellites;
    // clang-format off
    const Step back = {"C1 x2", {turn(hub, -dir, a, 0, easeInExpo), turn(satellites, -dir, b, c, easeOutBounce)}, d};
    const Step on = {"C3", {turn(hub, dir, a, 0, easeInExpo), turn(satellites, dir, b, c, easeOutBounce)}, d};
    head.routine("moverRoutine").cycle(9, {
        back,
        on,
        {"C4", back},
        {"C5", on},
        {"C6", back},
        {"C7 x3", on},
    });
    // clang-format on
  }

 private:
  Seconds a = 0.79, b = 0.83, c = 0.6, d = 2.15;
};

LEVEL_SCRIPT(Level_163)
