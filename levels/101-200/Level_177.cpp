// Level 177 (rotor): groups of three spring half turns each closed by a whole turn; each cycle
// nets one whole turn.
#include "levels/101-200/Level_177.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_177(LevelDefinition& head, const Level_177_Scheme& k) {
  head.draw_dir(-180, 180);
  const Row half_back = turn("mover", -dir, k.a, 0, spring), half_on = turn("mover", dir, k.a, 0, spring);
  const Row whole_back = turn("mover", dir * -2, k.c, 0, easeOutSine), whole_on = turn("mover", dir * 2, k.c, 0, easeOutSine);
  head.routine("rotateRutine").cycle(32, {
      {"C1 x3", {half_back}, k.b},  {"C4", {whole_back}, k.d},
      {"C5 x3", {half_on}, k.b},    {"C8", {whole_on}, k.d},
      {"C9", {half_on}, k.b},       {"C10", {half_back}, k.b},  {"C11", {half_on}, k.b},   {"C12", {whole_back}, k.d},
      {"C13", {half_back}, k.b},    {"C14", {half_on}, k.b},    {"C15", {half_back}, k.b}, {"C16", {whole_on}, k.d},
      {"C17 x2", {half_back}, k.b}, {"C19", {half_on}, k.b},    {"C20", {whole_back}, k.d},
      {"C21", {half_on}, k.b},      {"C22 x2", {half_back}, k.b}, {"C24", {whole_on}, k.d},
      {"C25", {half_on}, k.b},      {"C26", {half_back}, k.b},  {"C27", {half_on}, k.b},   {"C28", {whole_on}, k.d},
      {"C29 x2", {half_back}, k.b}, {"C31", {half_on}, k.b},    {"C32", {whole_on}, k.d},
  });
}

class Level_177 : public LevelScript {
 public:
  Level_177() { scheme_of_Level_177(define(177, references_of_Level_177), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  Seconds a = 1.55, b = 1.8, c = 1.65, d = 2.4;
};

LEVEL_SCRIPT(Level_177)
