// Level 114 (hub and satellites): the scheme of Level 71, slower, the satellites starting 0.15 s
// apart; satellite steps and hub steps alternate, eighteen pairs in a fixed order of senses.
#include "levels/101-200/Level_114.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_71(LevelDefinition& head, const Level_71_Scheme& k) {
  head.draw_dir(k.low, k.high);
  const Steps block = {
      {"C1", {turn("mover1", k.back, k.sat_time, k.delays[0], easeInExpo),
              turn("mover3", k.back, k.sat_time, k.delays[1], easeInExpo),
              turn("mover2", k.on, k.sat_time, k.delays[2], easeInExpo),
              turn("mover4", k.on, k.sat_time, k.delays[3], easeInExpo)}, k.sat_wait},
      {"C2", {turn("moverMain", k.back, k.hub_time, 0, easeInExpo)}, k.hub_wait},
  };
  head.routine("rotate1Rutine").cycle(36, sign_order(block, {+2, -3, +2, -1, +3, -2, +4, -1}));
}

class Level_114 : public LevelScript {
 public:
  Reference moverMain{this, "moverMain"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_114() {
    scheme_of_Level_71(define(114), {.low = -90, .high = 90, .back = -dir, .on = dir, .delays = {0, 0.15, 0.3, 0.45},
                                     .sat_time = a, .sat_wait = b, .hub_time = c, .hub_wait = d});
  }

 private:
  Seconds a = 0.65, b = 1.15, c = 0.9, d = 1.15;
};

LEVEL_SCRIPT(Level_114)
