// Level 105 (hub and satellites): satellite steps alternate with hub steps; the satellites turn by
// dir four times and back four times, and the hub comes round by 2 x dir each cycle.
#include "levels/101-200/Level_105.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_105(LevelDefinition& head, const Level_105_Scheme& k) {
  head.draw_dir(-90, 90);
  const Names m13 = {"mover1", "mover3"}, m24 = {"mover2", "mover4"};
  const Row m13_on = turn(m13, dir, k.a, 0, easeInExpo), m24_back = turn(m24, -dir, k.a, 0, easeInExpo);
  const Row m13_back = turn(m13, -dir, k.a, 0, easeInExpo), m24_on = turn(m24, dir, k.a, 0, easeInExpo);
  const Row hub_back = turn("mover0", -dir, k.c, 0, easeOutBack);
  const Row hub_on = turn("mover0", dir, k.c, 0, easeOutBack);
  head.routine("moversRoutine").cycle(16, {
      {"C1", {m13_on, m24_back}, k.b},    {"C2", {hub_back}, k.d},
      {"C3", {m13_on, m24_back}, k.b},    {"C4", {hub_on}, k.d},
      {"C5", {m13_on, m24_back}, k.b},    {"C6", {hub_on}, k.d},
      {"C7", {m13_on, m24_back}, k.b},    {"C8", {hub_back}, k.d},
      {"C9", {m13_back, m24_on}, k.b},    {"C10", {hub_back}, k.d},
      {"C11", {m13_back, m24_on}, k.b},  {"C12", {hub_on}, k.d},
      {"C13", {m13_back, m24_on}, k.b},  {"C14", {hub_on}, k.d},
      {"C15", {m13_back, m24_on}, k.b},  {"C16", {hub_on}, k.d},
  });
}

class Level_105 : public LevelScript {
 public:
  Level_105() { scheme_of_Level_105(define(105, references_of_Level_105), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  Seconds a = 0.6, b = 0.65, c = 0.9, d = 1.1;
};

LEVEL_SCRIPT(Level_105)
