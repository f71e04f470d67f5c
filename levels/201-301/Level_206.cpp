// Level 206 (rotor): one object turns 240 degrees at constant speed at every step, mostly one way;
// each cycle leaves it a third of a turn further on.
#include "levels/201-301/Level_206.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_206(LevelDefinition& head, const Level_206_Scheme& k) {
  head.draw_dir(1, -1);
  const Row on = turn("moverMain", dir * -240, k.a, 0, linear);
  const Row back = turn("moverMain", dir * 240, k.a, 0, linear);
  head.routine("moversRoutine").cycle(8, {
      {"C1", {on}, k.b},
      {"C2", {back}, k.b},
      {"C3 x2", {on}, k.b},
      {"C5", {back}, k.b},
      {"C6 x2", {on}, k.b},
      {"C8", {back}, k.b},
  });
}

class Level_206 : public LevelScript {
 public:
  Level_206() { scheme_of_Level_206(define(206, references_of_Level_206), {.a = a, .b = b}); }

 private:
  Seconds a = 4, b = 4.65;
};

LEVEL_SCRIPT(Level_206)
