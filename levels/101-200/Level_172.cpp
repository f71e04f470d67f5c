// Level 172 (rotor): two objects turn 240 degrees at a time at constant speed, mostly one way;
// each cycle leaves them four thirds of a turn on.
#include "levels/101-200/Level_172.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_172(LevelDefinition& head, const Level_172_Scheme& k) {
  head.draw_dir(1, -1);
  const Row back = turn(k.objects, dir * -240, k.a, 0, linear);
  const Row on = turn(k.objects, dir * 240, k.a, 0, linear);
  head.routine("moversRoutine").cycle(8, {
      {"C1", {back}, k.b},
      {"C2", {on}, k.b},
      {"C3 x2", {back}, k.b},
      {"C5", {on}, k.b},
      {"C6 x2", {back}, k.b},
      {"C8", {on}, k.b},
  });
}

class Level_172 : public LevelScript {
 public:
  Level_172() { scheme_of_Level_172(define(172, {"moverMain", "moverBanana"}), {.objects = {"moverMain", "moverBanana"}, .a = a, .b = b}); }

 private:
  Seconds a = 4, b = 4.75;
};

LEVEL_SCRIPT(Level_172)
