// Level 103 (hub and satellites): the scheme of Level 47 with the quarter turns written as dir; two
// satellites turn one way, two with the hub the other way, the hub taking longer and easing back.
#include "levels/101-200/Level_103.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_47(LevelDefinition& head, const Level_47_Scheme& k) {
  head.draw_dir(k.low, k.high);
  const Steps block = {
      {"C1", {turn({"mover1", "mover4"}, k.back, k.sat_time, 0, easeInExpo),
              turn({"mover2", "mover3"}, k.on, k.sat_time, 0, easeInExpo),
              turn("mover0", k.on, k.hub_time, 0, easeOutBack)}, k.wait},
  };
  head.routine("moverRoutine").cycle(7, sign_order(block, {+2, -1, +1, -3}));
}

class Level_103 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_103() {
    scheme_of_Level_47(define(103),
                       {.low = -90, .high = 90, .back = -dir, .on = dir, .sat_time = 1.1, .hub_time = 1.3, .wait = 2});
  }
};

LEVEL_SCRIPT(Level_103)
