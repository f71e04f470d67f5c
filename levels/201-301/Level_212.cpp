// Level 212 (rotor): a bomb and the main bar turn together by thirds of a turn; three cycles make
// a full turn.
#include "levels/201-301/Level_212.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_212(LevelDefinition& head, const Level_212_Scheme& k) {
  head.draw_dir(-1, 1);
  const Names both = {"moverBomb", "moverMain"};
  const Row back = turn(both, dir * -120, k.a, 0, easeOutBounce);
  const Row on = turn(both, dir * 120, k.a, 0, easeOutBounce);
  head.routine("mainSpeedBoostRoutine").cycle(9, {
      {"C1 x2", {back}, k.b},
      {"C3 x2", {on}, k.b},
      {"C5",    {back}, k.b},
      {"C6 x3", {on}, k.b},
      {"C9",    {back}, k.b},
  });
}

class Level_212 : public LevelScript {
 public:
  Level_212() { scheme_of_Level_212(define(212, references_of_Level_212), {.a = a, .b = b}); }

 private:
  Seconds a = 1, b = 1.85;
};

LEVEL_SCRIPT(Level_212)
