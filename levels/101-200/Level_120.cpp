// Level 120 (hub and satellites, a shape of its own): the hub turns by 240 and its three satellites
// by 120, each 0.1 s after the one before, in lock-step routines of their own.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_120 : public LevelScript {
 public:
  Level_120() {
    LevelDefinition& head = define(120, hub_and_satellites::main_hub_and_three_satellites);
    head.draw_dir(-1, 1);
    const Names& hub = hub_and_satellites::main_hub;
    // clang-format off
    head.routine("mainSpeedBoostRoutine").cycle(6, {
        {"C1",    {turn(hub, dir * -240, a, 0, easeOutCubic)}, b},
        {"C2",    {turn(hub, dir * 240, a, 0, easeOutCubic)}, b},
        {"C3",    {turn(hub, dir * -240, a, 0, easeOutCubic)}, b},
        {"C4 x3", {turn(hub, dir * 240, a, 0, easeOutCubic)}, b},
    });
    head.routine("SpeedBoostRoutine").cycle(6, {
        {"C1",    {turn("mover1", dir * -120, c, 0, easeInBack),
                   turn("mover2", dir * -120, c, 0.1, easeInBack),
                   turn("mover3", dir * -120, c, 0.2, easeInBack)}, b},
        {"C2",    {turn("mover1", dir * 120, c, 0, easeInBack),
                   turn("mover2", dir * 120, c, 0.1, easeInBack),
                   turn("mover3", dir * 120, c, 0.2, easeInBack)}, b},
        {"C3",    {turn("mover1", dir * -120, c, 0, easeInBack),
                   turn("mover2", dir * -120, c, 0.1, easeInBack),
                   turn("mover3", dir * -120, c, 0.2, easeInBack)}, b},
        {"C4 x3", {turn("mover1", dir * 120, c, 0, easeInBack),
                   turn("mover2", dir * 120, c, 0.1, easeInBack),
                   turn("mover3", dir * 120, c, 0.2, easeInBack)}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.6, b = 2.2, c = 1.2;
};

LEVEL_SCRIPT(Level_120)
