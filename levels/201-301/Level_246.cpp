// Level 246 (hub and satellites, a shape of its own): at every step the hub turns two thirds of the
// satellites' angle at once and the three satellites follow with a bounce, four steps one way and
// three the other.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_246 : public LevelScript {
 public:
  Level_246() {
    LevelDefinition& head = define(246, hub_and_satellites::main_hub_and_three_satellites);
    head.draw_dir(-180, 180);
    const Names& hub = hub_and_satellites::main_hub;
    const Names& satellites = hub_and_satellites::three_satellites;
    // clang-format off
    head.routine("moverRoutine").cycle(7, {
        {"C1 x4", {turn(hub, dir / -1.5, 0.925, 0, easeInExpo),
                   turn(satellites, -dir, 0.95, 0.74, easeOutBounce)}, z},
        {"C5 x3", {turn(hub, dir / 1.5, 0.925, 0, easeInExpo),
                   turn(satellites, dir, 0.95, 0.74, easeOutBounce)}, z},
    });
    // clang-format on
  }

 private:
  Seconds z = 2.35;
};

LEVEL_SCRIPT(Level_246)
