// Level 275 (hub and satellites, a shape of its own): four satellites turn a quarter turn as a
// wave, two each way, and the hub group follows mover1 by a quarter turn; 18 pairs, whose turns add
// up to -360 x dir for mover1, mover3 and the hub group and 360 x dir for mover2 and mover4.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_275 : public LevelScript {
 public:
  Level_275() {
    using namespace hub_and_satellites;
    const Names bombs = "moverBomb", cross = "moverMainPl";
    LevelDefinition& head = define(275, main_hub_and_four_satellites + bombs + cross);
    head.draw_dir(-1, 1);
    const Names hub_group = main_hub + cross + bombs;
    const Row S_minus =
        form({turn("mover1", dir * -90, a, 0, easeInExpo), turn("mover3", dir * -90, a, 0.075, easeInExpo),
              turn("mover2", dir * 90, a, 0.15, easeInExpo), turn("mover4", dir * 90, a, 0.225, easeInExpo)});
    const Row S_plus = form(
        {turn("mover1", dir * 90, a, 0, easeInExpo), turn("mover3", dir * 90, a, 0.075, easeInExpo),
         turn("mover2", dir * -90, a, 0.15, easeInExpo), turn("mover4", dir * -90, a, 0.225, easeInExpo)});
    const Row H_minus = turn(hub_group, dir * -90, c, 0, easeInExpo);
    const Row H_plus = turn(hub_group, dir * 90, c, 0, easeInExpo);
    const Steps down = {{"C1", {S_minus}, b}, {"C2", {H_minus}, d}};  // (S-, H-)
    const Steps up = {{"C1", {S_plus}, b}, {"C2", {H_plus}, d}};      // (S+, H+)
    head.routine("rotate1Rutine")
        .cycle(36, 2 * down + 3 * up + 2 * down + up + 3 * down + 2 * up + 4 * down + up);
  }

 private:
  Seconds a = 0.5, b = 0.975, c = 0.65, d = 1.15;
};

LEVEL_SCRIPT(Level_275)
