// Level 123 (rotors, a shape of its own): two objects turn together by 310 and spring back 110; the
// cycle's turns add up to dir x -600.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_123 : public LevelScript {
 public:
  Level_123() {
    LevelDefinition& head = define(123, {"moverBkMn", "moverPl"});
    head.draw_dir(-1, 1);
    const Names both = head.references();
    // clang-format off
    const Steps block = {
        {"C1", {turn(both, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C2", {turn(both, dir * 110, c, 0, spring)}, d},
    };
    // clang-format on
    head.routine("rotateRutine")
        .cycle(18, in_sign_order(block, {plus, minus, plus * 2, minus, plus * 3, minus}));
  }

 private:
  // The long turn (a) fills nearly all of its wait b, leaving 0.05 s before the spring, while the
  // spring (c) rests 0.65 s of d. Raising a alone beyond 1.65 would make the two turns overlap.
  Seconds a = 1.6, b = 1.65, c = 0.5, d = 1.15;
};

LEVEL_SCRIPT(Level_123)
