// Level 122 (hub and satellites): the scheme of Level 12 with satellites easing in and a hub that
// starts 0.65 s into the step and turns faster.
#include "levels/101-200/Level_122.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_12(LevelDefinition& head, const Level_12_Scheme& k) {
  head.draw_dir(-90, 90);
  const Steps block = {
      {"C1", {turn({"mover1", "mover4"}, -dir, k.sat_time, 0, k.sat_ease),
              turn({"mover2", "mover3"}, dir, k.sat_time, 0, k.sat_ease),
              turn("mover0", dir, k.hub_time, k.hub_delay, easeInExpo)}, k.wait},
  };
  head.routine("moverRoutine").cycle(7, sign_order(block, {+2, -1, +1, -3}));
}

class Level_122 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_122() {
    scheme_of_Level_12(define(122), {.sat_time = a, .sat_ease = easeInExpo, .hub_time = b, .hub_delay = d, .wait = c});
  }

 private:
  Seconds a = 1.1, b = 0.95, c = 2.15, d = 0.65;
};

LEVEL_SCRIPT(Level_122)
