// Level 273 (hub and satellites, a shape of its own): three satellites make a whole turn one after
// another while the hub turns two thirds of a turn, then the hub turns back a third; the cycle's
// turns add up to -360 x dir for the satellites and -120 x dir for the hub.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_273 : public LevelScript {
 public:
  Level_273() {
    LevelDefinition& head = define(273, hub_and_satellites::main_hub_and_three_satellites);
    head.draw_dir(-1, 1);
    const Names& hub = hub_and_satellites::main_hub;
    const Row S_minus =
        form({turn("mover1", dir * -360, a, 0.2, easeInSine), turn("mover3", dir * -360, a, 0.3, easeInSine),
              turn("mover2", dir * -360, a, 0.4, easeInSine), turn(hub, dir * -240, a, 0, easeOutSine)});
    const Row S_plus =
        form({turn("mover1", dir * 360, a, 0.2, easeInSine), turn("mover3", dir * 360, a, 0.3, easeInSine),
              turn("mover2", dir * 360, a, 0.4, easeInSine), turn(hub, dir * 240, a, 0, easeOutSine)});
    const Row H_plus = turn(hub, dir * 120, c, 0, easeInExpo);
    const Row H_minus = turn(hub, dir * -120, c, 0, easeInExpo);
    const Steps down = {{"C1", {S_minus}, b}, {"C2", {H_plus}, d}};  // (S-, H+)
    const Steps up = {{"C1", {S_plus}, b}, {"C2", {H_minus}, d}};    // (S+, H-)
    head.routine("rotate1Rutine").cycle(14, down + 2 * up + down + up + 2 * down);
  }

 private:
  Seconds a = 1.7, b = 2, c = 0.85, d = 1.55;
};

LEVEL_SCRIPT(Level_273)
