// Level 299 (hub and satellites, a shape of its own): two hubs and four satellites turn at once,
// the hubs 180 where the satellites turn 90 and 90 where they turn 180; every cycle ends as it
// began.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_299 : public LevelScript {
 public:
  Level_299() {
    using namespace hub_and_satellites;
    const Names plum_hub = "moverMainPlum", plum_satellites = {"moverPlum1", "moverPlum2"};
    LevelDefinition& head = define(299, main_hub_and_two_satellites + plum_hub + plum_satellites);
    head.draw_dir(-1, 1);
    const Names hubs = main_hub + plum_hub, satellites = two_satellites + plum_satellites;
    const Row step_1 =
        form({turn(hubs, dir * -180, a, 0, easeInOutSine), turn(satellites, dir * -90, a, 0, easeInOutSine)});
    const Row step_2 =
        form({turn(hubs, dir * -90, a, 0, easeInOutSine), turn(satellites, dir * -180, a, 0, easeInOutSine)});
    const Row step_5 =
        form({turn(hubs, dir * 180, a, 0, easeInOutSine), turn(satellites, dir * 90, a, 0, easeInOutSine)});
    const Row step_6 =
        form({turn(hubs, dir * 90, a, 0, easeInOutSine), turn(satellites, dir * 180, a, 0, easeInOutSine)});
    // clang-format off
    head.routine("rotate12Rutine").cycle(8, {
        {"C1", {step_1}, b},
        {"C2", {step_2}, b},
        {"C3", {step_1}, b},
        {"C4", {step_2}, b},
        {"C5", {step_5}, b},
        {"C6", {step_6}, b},
        {"C7", {step_5}, b},
        {"C8", {step_6}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.15, b = 2.15;
};

LEVEL_SCRIPT(Level_299)
