// Level 288 (hub and satellites, a shape of its own): three satellites turn one after another while
// the hub turns the other way, and the hub turns once more; the cycle's turns add up to dir for the
// satellites and -2 x dir for the hub.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_288 : public LevelScript {
 public:
  Level_288() {
    LevelDefinition& head = define(288, hub_and_satellites::hub0_and_three_satellites);
    head.draw_dir(-120, 120);
    const Names& hub = hub_and_satellites::hub0;
    const Row S_minus =
        form({turn("mover1", -dir, a, 0.1, easeOutBack), turn("mover2", -dir, a, 0.2, easeOutBack),
              turn("mover3", -dir, a, 0.3, easeOutBack), turn(hub, dir, b, 0.22, easeInExpo)});
    const Row S_plus =
        form({turn("mover1", dir, a, 0.1, easeOutBack), turn("mover2", dir, a, 0.2, easeOutBack),
              turn("mover3", dir, a, 0.3, easeOutBack), turn(hub, -dir, b, 0.22, easeInExpo)});
    const Row H_plus = turn(hub, dir, 1, 0, easeInExpo);
    const Row H_minus = turn(hub, -dir, 1, 0, easeInExpo);
    const Steps down = {{"C1", {S_minus}, c}, {"C2", {H_plus}, 1.65}};  // (S-, H+)
    const Steps up = {{"C1", {S_plus}, c}, {"C2", {H_minus}, 1.65}};    // (S+, H-)
    head.routine("moverRoutine").cycle(14, 2 * down + up + down + 3 * up);
  }

 private:
  Seconds a = 0.9625, b = 1.225, c = 1.55;
};

LEVEL_SCRIPT(Level_288)
