// Level 188 (hub and satellites): behaves exactly as Level 97, the scheme of Level 41 with a = 1 and
// b = 1.3; every object's turns add up to 0 over the cycle.
#include "levels/101-200/Level_188.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_41(LevelDefinition& head, const Level_41_Scheme& k) {
  head.draw_dir(-180, 180);
  const Steps block = {
      {"C1", {turn("mover0", dir * -0.5, k.a, 0, easeInExpo), turn({"mover1", "mover3"}, -dir, k.a, 0, easeInExpo)}, k.b},
      {"C2", {turn("mover0", dir * -0.5, k.a, 0, easeInExpo), turn({"mover2", "mover4"}, -dir, k.a, 0, easeInExpo)}, k.b},
  };
  head.routine("rotate1Rutine").cycle(24, sign_order(block, {+2, -4, +4, -2}));
}

class Level_188 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_188() { scheme_of_Level_41(define(188), Level_97_constants); }
};

LEVEL_SCRIPT(Level_188)
