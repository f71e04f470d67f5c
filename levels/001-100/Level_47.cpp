// Level 47 (hub and satellites): mover1 and mover4 turn a quarter turn one way, mover2, mover3 and
// the hub the other; per cycle mover1 and mover4 turn by dir * 90, the others by dir * -90.
#include "levels/001-100/Level_47.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_47(LevelDefinition& head, const Level_47_Scheme& k) {
  head.draw_dir(k.low, k.high);
  const Steps block = {
      {"C1", {turn({"mover1", "mover4"}, k.back, k.sat_time, 0, easeInExpo),
              turn({"mover2", "mover3"}, k.on, k.sat_time, 0, easeInExpo),
              turn("mover0", k.on, k.hub_time, 0, easeOutBack)}, k.wait},
  };
  head.routine("moverRoutine").cycle(7, in_sign_order(block, {plus * 2, minus, plus, minus * 3}));
}

class Level_47 : public LevelScript {
 public:
  Level_47() { scheme_of_Level_47(define(47, references_of_Level_47), Level_47_constants); }
};

LEVEL_SCRIPT(Level_47)
