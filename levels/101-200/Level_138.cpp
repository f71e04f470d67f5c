// Level 138 (counter-rotor): a pair turns quarter turns against each other while a third object
// turns in the steps between; every object nets 0 per cycle.
#include "levels/101-200/Level_138.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_138(LevelDefinition& head, const Level_138_Scheme& k) {
  head.draw_dir(-1, 1);
  auto quarter = [&k](const char* object, float times_dir) { return turn(object, dir * times_dir, k.a, 0, easeInExpo); };
  const Row third_back = quarter("mover3", -90), third_on = quarter("mover3", 90);
  const Row m1_back = quarter("mover1", -90), m2_on = quarter("mover2", 90);
  const Row m1_on = quarter("mover1", 90), m2_back = quarter("mover2", -90);
  head.routine("rotateRutine").cycle(16, {
      {"C1 x2", {third_back}, k.b},
      {"C3", {m1_back, m2_on}, k.b},
      {"C4", {m1_on, m2_back}, k.b},
      {"C5 x2", {third_on}, k.b},
      {"C7", {m1_on, m2_back}, k.b},
      {"C8", {m1_back, m2_on}, k.b},
      {"C9", {third_back}, k.b},
      {"C10", {m1_back, m2_on}, k.b},
      {"C11", {third_on}, k.b},
      {"C12", {m1_on, m2_back}, k.b},
      {"C13", {third_back}, k.b},
      {"C14", {third_on}, k.b},
      {"C15", {m1_back, m2_on}, k.b},
      {"C16", {m1_on, m2_back}, k.b},
  });
}

class Level_138 : public LevelScript {
 public:
  Level_138() { scheme_of_Level_138(define(138, references_of_Level_138), {.a = a, .b = b}); }

 private:
  Seconds a = 0.9, b = 1.15;
};

LEVEL_SCRIPT(Level_138)
