// Level 101 (counter-rotors): the scheme of Level 73 by 135, easing in; a pair turns by dir in
// opposite senses and each object's turns add up to 0.
#include "levels/101-200/Level_101.h"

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

class Level_101 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_101() {
    scheme_of_Level_73(define(101),
                       {.low = -135, .high = 135, .a = a, .b = b, .ease = EaseType::easeInCubic});
  }

 private:
  Seconds a = 0.9, b = 1;
};

LEVEL_SCRIPT(Level_101)
