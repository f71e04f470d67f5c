// Level 93 (hub and satellites, a shape of its own): the hub turns quarter turns, four each way and
// one each way, while the satellites rock by 45 degrees in opposite pairs on the same beat; the
// cycle's turns add up to 0.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_93 : public LevelScript {
 public:
  Level_93() {
    LevelDefinition& head = define(93, hub_and_satellites::main_hub_and_four_satellites);
    head.draw_dir(-45, 45);
    const Steps hub = {
        {"C1", {turn(hub_and_satellites::main_hub, dir * -2, a, 0, easeOutBack)}, b},
    };
    // The satellites' angles are numbers: they rock the same way whatever the draw.
    // clang-format off
    const Steps satellites = {
        {"C1", {turn({"mover1", "mover4"}, 45, a, 0, easeOutBack),
                turn({"mover2", "mover3"}, -45, a, 0, easeOutBack)}, b},
    };
    // clang-format on
    head.routine("rotateMainRutine").cycle(10, in_sign_order(hub, {plus * 4, minus * 4, plus, minus}));
    head.routine("rotate1234Rutine").cycle(2, in_sign_order(satellites, {plus, minus}));
  }

 private:
  Seconds a = 0.985, b = 1.5;
};

LEVEL_SCRIPT(Level_93)
