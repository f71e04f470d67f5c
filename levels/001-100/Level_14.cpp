// Level 14 (hub and satellites): the hub and three satellites, a routine each, turn a third of a
// turn the same way in every step; the cycle's turns add up to 0.
#include "levels/001-100/Level_14.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_14(LevelDefinition& head, const Level_14_Scheme& k) {
  head.draw_dir(-120, 120);
  const std::initializer_list<SignRun> order = {plus * 3, minus * 2, plus * 2, minus * 3};
  const Steps hub = {
      {"C1", {turn("moverMain", -dir, k.a, 0, easeOutBounce)}, k.c},
  };
  const Steps satellites = {
      {"C1", {turn("mover1", -dir, k.b, 0.2, easeOutBack),
              turn("mover2", -dir, k.b, 0.4, easeOutBack),
              turn("mover3", -dir, k.b, 0.5, easeOutBack)}, k.c},
  };
  head.routine("MainSpeedBoostRoutine").cycle(10, in_sign_order(hub, order));
  head.routine("SpeedBoostRoutine").cycle(10, in_sign_order(satellites, order));
}

class Level_14 : public LevelScript {
 public:
  Level_14() { scheme_of_Level_14(define(14, references_of_Level_14), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 1.4, b = 1, c = 2.5;
};

LEVEL_SCRIPT(Level_14)
