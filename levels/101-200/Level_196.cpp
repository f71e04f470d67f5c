// Level 196 (hub and satellites): the scheme of Level 20 with the green apple turning with the hub,
// the full turns easing on a quartic; every object's turns add up to 0.
#include "levels/101-200/Level_196.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_20(LevelDefinition& head, const Level_20_Scheme& k) {
  head.draw_dir(-360, 360);
  const Names all = {"mover", "mover1", "mover2", "mover3", k.companion};
  const Steps block = {
      {"C1", {turn(all, -dir, k.a, 0, k.full_ease)}, k.a},
      {"C2", {turn({"mover", k.companion}, dir / 3, k.back_time, 0, k.back_ease)}, k.back_wait},
  };
  head.routine("rotateRutine").cycle(12, sign_order(block, {+2, -1, +1, -2}));
}

class Level_196 : public LevelScript {
 public:
  Reference mover{this, "mover"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      moverGreenApple{this, "moverGreenApple"};

  Level_196() {
    scheme_of_Level_20(define(196), {.companion = "moverGreenApple", .a = a, .full_ease = easeInOutQuart, .back_time = b,
                                     .back_ease = easeOutQuart, .back_wait = c});
  }

 private:
  Seconds a = 2.45, b = 0.85, c = 1.15;
};

LEVEL_SCRIPT(Level_196)
