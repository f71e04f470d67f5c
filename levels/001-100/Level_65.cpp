// Level 65 (wave rotor): two leaders and three followers turn a third of a turn along the row on a
// spring; per cycle every object turns by 240 x dir.
#include "levels/001-100/Level_65.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_65(LevelDefinition& head, const Level_65_Scheme& k) {
  head.draw_dir(k.low, k.high);
  const Steps step = {
      {"C1", {turn(k.leaders, k.turn, k.a, 0, spring),
              turn("mover2", k.turn, k.a, 0.1, spring),
              turn("mover3", k.turn, k.a, 0.2, spring),
              turn("mover4", k.turn, k.a, 0.3, spring)}, k.b},
  };
  head.routine("rotateRutine")
      .cycle(12, in_sign_order(step, {plus * 2, minus * 3, plus * 2, minus, plus, minus * 3}));
}

class Level_65 : public LevelScript {
 public:
  Level_65() { scheme_of_Level_65(define(65, {"mover1", "mover1_1", "mover2", "mover3", "mover4"}), {.low = -1, .high = 1, .turn = dir * -120, .a = a, .b = b}); }

 private:
  Seconds a = 1.3, b = 2.05;
};

LEVEL_SCRIPT(Level_65)
