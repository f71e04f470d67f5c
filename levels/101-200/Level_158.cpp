// Level 158 (hub and satellites, a shape of its own): a wave of four satellite turns alternates
// with a hub turn against the first satellite; each cycle turns every object a whole turn.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_158 : public LevelScript {
 public:
  Level_158() {
    LevelDefinition& head = define(158, hub_and_satellites::main_hub_and_four_satellites);
    head.draw_dir(-1, 1);
    auto wave = [this](const char* label, float first) {
      return Step(
          label,
          {turn("mover1", dir * first, a, 0, easeInExpo), turn("mover2", dir * -first, a, 0.15, easeInExpo),
           turn("mover3", dir * -first, a, 0.3, easeInExpo),
           turn("mover4", dir * first, a, 0.45, easeInExpo)},
          b);
    };
    auto hub = [this](const char* label, float angle) {
      return Step(label, {turn(hub_and_satellites::main_hub, dir * angle, c, 0, easeInExpo)}, d);
    };
    // (S-, H+): a satellite step and the hub step after it; (S+, H-) is its mirror image.
    const Steps s_minus = {wave("C1", -90), hub("C2", 90)};
    head.routine("rotate1Rutine")
        .cycle(36, in_sign_order(s_minus, {plus * 2, minus * 3, plus * 2, minus, plus * 3, minus * 2,
                                           plus * 4, minus}));
  }

 private:
  Seconds a = 0.55, b = 1.15, c = 0.75, d = 1;
};

LEVEL_SCRIPT(Level_158)
