// Level 147 (hub and satellites, a shape of its own): hub and satellites turn together, trading
// half and quarter turns, one and a half turns one way, a pause, and the same back; the cycle nets
// 0.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_147 : public LevelScript {
 public:
  Level_147() {
    using namespace hub_and_satellites;
    LevelDefinition& head = define(147, main_hub_and_two_satellites);
    head.draw_dir(-1, 1);
    auto step = [this](const char* label, float hub, float satellites) {
      return Step(label,
                  {turn(main_hub, dir * hub, a, 0, easeInOutSine),
                   turn(two_satellites, dir * satellites, a, 0, easeInOutSine)},
                  b);
    };
    // clang-format off
    head.routine("rotate12Rutine").cycle(10, {
        step("C1", -180, -90),
        step("C2", -90, -180),
        step("C3", -180, -90),
        step("C4", -90, -180),
        {"C5", {}, c},
        step("C6", 180, 90),
        step("C7", 90, 180),
        step("C8", 180, 90),
        step("C9", 90, 180),
        {"C10", {}, c},
    });
    // clang-format on
  }

 private:
  Seconds a = 0.95, b = 1.4, c = 0.25;
};

LEVEL_SCRIPT(Level_147)
