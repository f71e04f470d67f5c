// Level 71 (hub and satellites): satellite steps, the four turning one after another in opposite
// pairs, alternate with hub steps; per cycle mover1, mover3 and the hub turn by dir * -4, mover2 and
// mover4 by dir * 4.
#include "levels/001-100/Level_71.h"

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
  head.routine("rotate1Rutine")
      .cycle(36, in_sign_order(block, {plus * 2, minus * 3, plus * 2, minus, plus * 3, minus * 2, plus * 4, minus}));
}

class Level_71 : public LevelScript {
 public:
  Level_71() { scheme_of_Level_71(define(71, references_of_Level_71), Level_71_constants); }
};

LEVEL_SCRIPT(Level_71)
