// Level 152 (hub and satellites, a shape of its own): two alike groups; the hubs turn two thirds of
// a turn while their satellites make a whole turn, starting one after another, then the hubs turn a
// third back alone.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_152 : public LevelScript {
 public:
  Level_152() {
    using namespace hub_and_satellites;
    const Names plum_hub = "moverPlumMain";
    LevelDefinition& head =
        define(152, main_hub_and_three_satellites + plum_hub + "moverPlum1" + "moverPlum2" + "moverPlum3");
    head.draw_dir(-1, 1);
    const Names hubs = main_hub + plum_hub;
    // All eight turn, the satellites a whole turn after their delays and the hubs two thirds at once.
    auto all = [&hubs, this](const char* label, float whole, float two_thirds) {
      return Step(label,
                  {turn({"mover1", "moverPlum1"}, dir * whole, a, 0.2, easeInSine),
                   turn({"mover3", "moverPlum3"}, dir * whole, a, 0.3, easeInSine),
                   turn({"mover2", "moverPlum2"}, dir * whole, a, 0.4, easeInSine),
                   turn(hubs, dir * two_thirds, a, 0, easeOutSine)},
                  b);
    };
    auto hubs_alone = [&hubs, this](const char* label, float third) {
      return Step(label, {turn(hubs, dir * third, c, 0, easeInExpo)}, d);
    };
    // clang-format off
    head.routine("rotate1Rutine").cycle(14, {
        all("C1", -360, -240),  hubs_alone("C2", 120),
        all("C3", 360, 240),    hubs_alone("C4", -120),
        all("C5", 360, 240),    hubs_alone("C6", -120),
        all("C7", -360, -240),  hubs_alone("C8", 120),
        all("C9", 360, 240),    hubs_alone("C10", -120),
        all("C11", -360, -240), hubs_alone("C12", 120),
        all("C13", -360, -240), hubs_alone("C14", 120),
    });
    // clang-format on
  }

 private:
  Seconds a = 1.7, b = 2, c = 0.85, d = 1.55;
};

LEVEL_SCRIPT(Level_152)
