// Level 114 (hub and satellites): satellite steps and hub steps alternate, the four satellites
// starting 0.15 s apart, two each way; eighteen step pairs in a fixed order of senses.
#include "levels/101-200/Level_114.h"

using namespace steps;
using enum EaseType;

namespace {

// mover1 and mover3 turn by `first`, mover2 and mover4 by `second`, one after another.
Row satellites(const Level_114_Scheme& k, Angle first, Angle second) {
  Row row;
  const Row parts[] = {turn("mover1", first, k.a, k.delays[0], easeInExpo),
                       turn("mover3", first, k.a, k.delays[1], easeInExpo),
                       turn("mover2", second, k.a, k.delays[2], easeInExpo),
                       turn("mover4", second, k.a, k.delays[3], easeInExpo)};
  for (const Row& r : parts) row.insert(row.end(), r.begin(), r.end());
  return row;
}

}  // namespace

void scheme_of_Level_114(LevelDefinition& head, const Level_114_Scheme& k) {
  head.draw_dir(k.low, k.high);
  const Row sat_back = satellites(k, k.back, k.on), sat_on = satellites(k, k.on, k.back);
  const Row hub_back = turn("moverMain", k.back, k.c, 0, easeInExpo), hub_on = turn("moverMain", k.on, k.c, 0, easeInExpo);
  head.routine("rotate1Rutine").cycle(36, {
      {"C1", {sat_back}, k.b},   {"C2", {hub_back}, k.d},
      {"C3", {sat_back}, k.b},   {"C4", {hub_back}, k.d},
      {"C5", {sat_on}, k.b},     {"C6", {hub_on}, k.d},
      {"C7", {sat_on}, k.b},     {"C8", {hub_on}, k.d},
      {"C9", {sat_on}, k.b},     {"C10", {hub_on}, k.d},
      {"C11", {sat_back}, k.b},  {"C12", {hub_back}, k.d},
      {"C13", {sat_back}, k.b},  {"C14", {hub_back}, k.d},
      {"C15", {sat_on}, k.b},    {"C16", {hub_on}, k.d},
      {"C17", {sat_back}, k.b},  {"C18", {hub_back}, k.d},
      {"C19", {sat_back}, k.b},  {"C20", {hub_back}, k.d},
      {"C21", {sat_back}, k.b},  {"C22", {hub_back}, k.d},
      {"C23", {sat_on}, k.b},    {"C24", {hub_on}, k.d},
      {"C25", {sat_on}, k.b},    {"C26", {hub_on}, k.d},
      {"C27", {sat_back}, k.b},  {"C28", {hub_back}, k.d},
      {"C29", {sat_back}, k.b},  {"C30", {hub_back}, k.d},
      {"C31", {sat_back}, k.b},  {"C32", {hub_back}, k.d},
      {"C33", {sat_back}, k.b},  {"C34", {hub_back}, k.d},
      {"C35", {sat_on}, k.b},    {"C36", {hub_on}, k.d},
  });
}

class Level_114 : public LevelScript {
 public:
  Reference moverMain{this, "moverMain"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_114() {
    scheme_of_Level_114(define(114), {.low = -90, .high = 90, .back = -dir, .on = dir, .delays = {0, 0.15, 0.3, 0.45},
                                      .a = a, .b = b, .c = c, .d = d});
  }

 private:
  Seconds a = 0.65, b = 1.15, c = 0.9, d = 1.15;
};

LEVEL_SCRIPT(Level_114)
