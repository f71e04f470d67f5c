// Level 45 (hub and satellites, a shape of its own): two eight-spoke wheels in lock-step, a routine
// each. The satellites make two full turns and half a turn back, the hub three eighths of a turn
// between; per cycle the satellites turn by dir * -1.5 and the hubs by three eighths of -dir.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_45 : public LevelScript {
 public:
  Level_45() {
    LevelDefinition& head =
        define(45, hub_and_satellites::main_hub_and_eight_satellites +
                       steps::Names{"moverMainPl", "mover1Pl", "mover2Pl", "mover3Pl", "mover4Pl", "mover5Pl",
                                    "mover6Pl", "mover7Pl", "mover8Pl"});
    head.draw_dir(-360, 360);
    const Names& satellites = hub_and_satellites::eight_satellites;
    // clang-format off
    const Steps block = {
        {"C1 x2", {turn(satellites, -dir, a, 0, easeInOutSine)}, b},
        {"C3",    {turn("moverMain", (dir / -360) * 135, c, 0, easeInSine)}, d},
        {"C4",    {turn(satellites, dir * 0.5, i, 0, easeOutSine)}, f},
    };
    // clang-format on
    const Steps first_wheel = in_sign_order(block, {plus, minus, plus * 2, minus});
    head.routine("moversRoutine").cycle(20, first_wheel);
    head.routine("moversForPlumRoutine")
        .cycle(20, with_objects(first_wheel, {{"moverMain", "moverMainPl"},
                                              {"mover1", "mover1Pl"},
                                              {"mover2", "mover2Pl"},
                                              {"mover3", "mover3Pl"},
                                              {"mover4", "mover4Pl"},
                                              {"mover5", "mover5Pl"},
                                              {"mover6", "mover6Pl"},
                                              {"mover7", "mover7Pl"},
                                              {"mover8", "mover8Pl"}}));
  }

 private:
  Seconds a = 0.75, b = 0.79, c = 0.75, d = 0.751, i = 0.4, f = 1.25;
};

LEVEL_SCRIPT(Level_45)
