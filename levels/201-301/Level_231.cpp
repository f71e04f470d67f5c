// Level 231 (sliders): four sweepers at four heights and two centre objects swapping rows.
#include "levels/201-301/Level_231.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_231(LevelDefinition& head, const Level_231_Scheme& k) {
  const Names all = {"moverBomb1", "moverBomb2", "moverBomb3", "moverBomb4", "mover_I_", "mover_I_I_"};
  head.routine("moverBombsRoutine").cycle(2, {
      {"C1", {move_to(all, {{-1.8, 2.975}, {1.8, 1.575}, {-1.8, 0.175}, {1.8, -1.225}, {0, 0.1}, {0, -0.1}},
                      k.a, 0, easeInOutCubic)}, k.b},
      {"C2", {move_to(all, {{1.8, 2.975}, {-1.8, 1.575}, {1.8, 0.175}, {-1.8, -1.225}, {0, -0.1}, {0, 0.1}},
                      k.a, 0, easeInOutCubic)}, k.b},
  });
}

class Level_231 : public LevelScript {
 public:
  Level_231() { scheme_of_Level_231(define(231, references_of_Level_231), {.a = a, .b = b}); }

 private:
  Seconds a = 1.05, b = 1.15;
};

LEVEL_SCRIPT(Level_231)
