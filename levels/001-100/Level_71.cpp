// Level 71 (hub and satellites): satellite steps, the four turning one after another in opposite
// pairs, alternate with hub steps; per cycle mover1, mover3 and the hub turn by dir * -4, mover2 and
// mover4 by dir * 4.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_71 : public LevelScript {
 public:
  Reference moverMain{this, "moverMain"}, mover1{this, "mover1"}, mover2{this, "mover2"},
      mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_71() {
    LevelDefinition& head = define(71);
    head.draw_dir(-90, 90);
    const Steps block = {
        {"C1", {turn("mover1", -dir, 0.5, 0, easeInExpo),
                turn("mover3", -dir, 0.5, 0.125, easeInExpo),
                turn("mover2", dir, 0.5, 0.25, easeInExpo),
                turn("mover4", dir, 0.5, 0.375, easeInExpo)}, 0.9},
        {"C2", {turn("moverMain", -dir, 0.9, 0, easeInExpo)}, 1.5},
    };
    head.routine("rotate1Rutine")
        .cycle(36, in_sign_order(
                       block, {plus * 2, minus * 3, plus * 2, minus, plus * 3, minus * 2, plus * 4, minus}));
  }
};

LEVEL_SCRIPT(Level_71)
