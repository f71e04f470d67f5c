// Level 73 (counter-rotors): the same bouncing turn every step, the pair in opposite senses; only the
// sign changes, in runs of one to three steps.
#include "levels/001-100/Level_73.h"

using namespace steps;

void scheme_of_Level_73(LevelDefinition& head, const Level_73_Scheme& k) {
  head.draw_dir(k.low, k.high);
  const Row m1_on = turn("mover1", dir, k.a, 0, k.ease), m1_back = turn("mover1", -dir, k.a, 0, k.ease);
  const Row m2_on = turn("mover2", dir, k.a, 0, k.ease), m2_back = turn("mover2", -dir, k.a, 0, k.ease);
  head.routine("rotateRutine").cycle(14, {
      {"C1",     {m1_on, m2_back}, k.b},
      {"C2 x2",  {m1_back, m2_on}, k.b},
      {"C4",     {m1_on, m2_back}, k.b},
      {"C5 x2",  {m1_back, m2_on}, k.b},
      {"C7 x2",  {m1_on, m2_back}, k.b},
      {"C9",     {m1_back, m2_on}, k.b},
      {"C10 x3", {m1_on, m2_back}, k.b},
      {"C13 x2", {m1_back, m2_on}, k.b},
  });
}

class Level_73 : public LevelScript {
 public:
  Level_73() {
    scheme_of_Level_73(define(73, references_of_Level_73), {.low = -115, .high = 115, .a = a, .b = b, .ease = EaseType::easeOutBounce});
  }

 private:
  Seconds a = 1.25, b = 1.625;
};

LEVEL_SCRIPT(Level_73)
