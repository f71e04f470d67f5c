// Level 45 (hub and satellites, a shape of its own): two eight-spoke wheels in lock-step, a routine
// each. The satellites make two full turns and half a turn back, the hub three eighths of a turn
// between; per cycle the satellites turn by dir * -1.5 and the hubs by three eighths of -dir.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_45 : public LevelScript {
 public:
  Level_45() {
    using namespace hub_and_satellites;
    LevelDefinition& head = define(45, main_hub_and_eight_satellites + plum_hub_and_eight_satellites);
    head.draw_dir(-360, 360);
    const Names& satellites = eight_satellites;
    // clang-format off
    const Steps block = {
        {"C1 x2", {turn(satellites, -dir, a, 0, easeInOutSine)}, b},
        {"C3",    {turn(main_hub, (dir / -360) * 135, c, 0, easeInSine)}, d},
        {"C4",    {turn(satellites, dir * 0.5, i, 0, easeOutSine)}, f},
    };
    // clang-format on
    const Steps first_wheel = in_sign_order(block, {plus, minus, plus * 2, minus});
    head.routine("moversRoutine").cycle(20, first_wheel);
    head.routine("moversForPlumRoutine")
        .cycle(20, with_objects(first_wheel, main_hub_and_eight_satellites, plum_hub_and_eight_satellites));
  }

 private:
  Seconds a = 0.75, b = 0.79, c = 0.75, d = 0.751, i = 0.4, f = 1.25;
};

LEVEL_SCRIPT(Level_45)
