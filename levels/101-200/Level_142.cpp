// Level 142 (hub and satellites): an eight-spoke wheel whose hub turns alone and then back a
// quarter turn while the spokes turn; per cycle the hub nets a quarter turn, each spoke a half.
#include "levels/101-200/Level_142.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_142(LevelDefinition& head, const Level_142_Scheme& k) {
  head.draw_dir(360, -360);
  const Names satellites = {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6", "mover7", "mover8"};
  // A pair of sense s = -0.5 (back) or 0.5 (on): the hub turns s x dir alone, then a quarter turn
  // against it while the satellites turn s x dir.
  const Steps back = {
      {"C1", {turn("moverMain", dir * -0.5, k.a, 0, easeInSine)}, k.b},
      {"C2", {turn("moverMain", (dir / 360) * 90, k.c, 0, easeOutSine), turn(satellites, dir * -0.5, k.c, 0, easeOutBack)}, k.d},
  };
  // Pairs 1, 2, 4, 7 and 8 go back, pairs 3, 5, 6 and 9 on (the hub's (dir / -360) * 90 is the
  // negated quarter turn).
  head.routine("moversRoutine").cycle(18, in_sign_order(back, {plus * 2, minus, plus, minus * 2, plus * 2, minus}));
}

class Level_142 : public LevelScript {
 public:
  Level_142() { scheme_of_Level_142(define(142, references_of_Level_142), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  Seconds a = 0.9, b = 0.925, c = 0.9, d = 1.65;
};

LEVEL_SCRIPT(Level_142)
