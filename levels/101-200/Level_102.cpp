// Level 102 (wave rotor): a row of four makes the same turn in each step, each following the one
// before it by 0.1 s; the cycle's turns add up to 2 x dir for each.
#include "levels/101-200/Level_102.h"

using namespace steps;
using enum EaseType;

namespace {

Row wave(const Level_102_Scheme& k, Angle angle) {
  Row row = turn(k.leaders, angle, k.a, 0, spring);
  for (const Row& r : {turn("mover2", angle, k.a, 0.1, spring), turn("mover3", angle, k.a, 0.2, spring),
                       turn("mover4", angle, k.a, 0.3, spring)}) {
    row.insert(row.end(), r.begin(), r.end());
  }
  return row;
}

}  // namespace

void scheme_of_Level_102(LevelDefinition& head, const Level_102_Scheme& k) {
  head.draw_dir(k.low, k.high);
  const Row back = wave(k, k.back);
  const Row on = wave(k, k.on);
  head.routine("rotateRutine").cycle(12, {
      {"C1 x2", {back}, k.b},
      {"C3 x3", {on}, k.b},
      {"C6 x2", {back}, k.b},
      {"C8", {on}, k.b},
      {"C9", {back}, k.b},
      {"C10 x3", {on}, k.b},
  });
}

class Level_102 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_102() {
    scheme_of_Level_102(define(102), {.leaders = "mover1", .low = -120, .high = 120, .back = -dir, .on = dir,
                                      .a = a, .b = b});
  }

 private:
  Seconds a = 1.3, b = 1.75;
};

LEVEL_SCRIPT(Level_102)
