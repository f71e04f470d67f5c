// Level 33 (hub and satellites): three satellites turn a third of a turn one after another and the
// hub a third the other way; per cycle the satellites turn by dir and the hub by -dir.
#include "levels/001-100/Level_33.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_33(LevelDefinition& head, const Level_33_Scheme& k) {
  head.draw_dir(-120, 120);
  const Steps block = {
      {"C1", {turn("mover1", -dir, k.a, 0.1, easeOutBack),
              turn("mover2", -dir, k.a, 0.2, easeOutBack),
              turn("mover3", -dir, k.a, 0.3, easeOutBack),
              turn("mover0", dir, k.b, 0.22, easeInExpo)}, k.c},
  };
  head.routine("moverRoutine").cycle(7, in_sign_order(block, {plus * 2, minus, plus, minus * 3}));
}

class Level_33 : public LevelScript {
 public:
  Level_33() { scheme_of_Level_33(define(33, references_of_Level_33), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 0.9625, b = 1.225, c = 2.3;
};

LEVEL_SCRIPT(Level_33)
