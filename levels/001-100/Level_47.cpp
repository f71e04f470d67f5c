// Level 47 (hub and satellites): mover1 and mover4 turn a quarter turn one way, mover2, mover3 and
// the hub the other; per cycle mover1 and mover4 turn by dir * 90, the others by dir * -90.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_47 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_47() {
    LevelDefinition& head = define(47);
    head.draw_dir(-1, 1);
    const Steps block = {
        {"C1", {turn({"mover1", "mover4"}, dir * -90, 1.3, 0, easeInExpo),
                turn({"mover2", "mover3"}, dir * 90, 1.3, 0, easeInExpo),
                turn("mover0", dir * 90, 1.375, 0, easeOutBack)}, 2.2},
    };
    head.routine("moverRoutine").cycle(7, in_sign_order(block, {plus * 2, minus, plus, minus * 3}));
  }
};

LEVEL_SCRIPT(Level_47)
