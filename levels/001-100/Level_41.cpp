// Level 41 (hub and satellites): mover1 with mover3, then mover2 with mover4, turn half a turn on
// alternate steps while the hub turns a quarter turn in every step; the cycle's turns add up to 0.
#include "levels/001-100/Level_41.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_41(LevelDefinition& head, const Level_41_Scheme& k) {
  head.draw_dir(-180, 180);
  const Steps block = {
      {"C1", {turn("mover0", dir * -0.5, k.a, 0, easeInExpo),
              turn({"mover1", "mover3"}, -dir, k.a, 0, easeInExpo)}, k.b},
      {"C2", {turn("mover0", dir * -0.5, k.a, 0, easeInExpo),
              turn({"mover2", "mover4"}, -dir, k.a, 0, easeInExpo)}, k.b},
  };
  head.routine("rotate1Rutine").cycle(24, in_sign_order(block, {plus * 2, minus * 4, plus * 4, minus * 2}));
}

class Level_41 : public LevelScript {
 public:
  Level_41() { scheme_of_Level_41(define(41, references_of_Level_41), {.a = a, .b = b}); }

 private:
  Seconds a = 1.1, b = 1.4;
};

LEVEL_SCRIPT(Level_41)
