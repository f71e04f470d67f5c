// Level 168 (rotor): one object rocks without rest, swinging further twice a cycle; the cycle nets 0.
#include "levels/101-200/Level_168.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_168(LevelDefinition& head, const Level_168_Scheme& k) {
  head.draw_dir(-120, 120);
  const Row back = turn("mover1", -dir, k.a, 0, easeInOutSine);
  const Row on = turn("mover1", dir, k.a, 0, easeInOutSine);
  head.routine("rotateRutine").cycle(12, {
      {"C1", {back}, k.a},
      {"C2", {on}, k.a},
      {"C3", {back}, k.a},
      {"C4", {on}, k.a},
      {"C5", {back}, k.a},
      {"C6", {turn("mover1", dir * 2.166, k.a, 0, easeInOutSine)}, k.a},
      {"C7", {back}, k.a},
      {"C8", {on}, k.a},
      {"C9", {back}, k.a},
      {"C10", {on}, k.a},
      {"C11", {turn("mover1", dir * -2.166, k.a, 0, easeInOutSine)}, k.a},
      {"C12", {on}, k.a},
  });
}

class Level_168 : public LevelScript {
 public:
  Level_168() { scheme_of_Level_168(define(168, references_of_Level_168), {.a = a}); }

 private:
  Seconds a = 1.04;
};

LEVEL_SCRIPT(Level_168)
