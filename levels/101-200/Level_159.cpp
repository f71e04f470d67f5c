// Level 159 (turn and slide): three objects slide from side to side on three rows and spin at
// every slide; the spins cancel over a cycle.
#include "levels/101-200/Level_159.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_159(LevelDefinition& head, const Level_159_Scheme& k) {
  const Names sliders = {"mover1", "mover2", "mover3"};
  head.routine("moveRutine").cycle(2, {
      {"C1", {move_to(sliders, {{1.5, 3.2}, {-1.5, 1.45}, {1.5, -0.3}}, k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to(sliders, {{-1.5, 3.2}, {1.5, 1.45}, {-1.5, -0.3}}, k.a, 0, easeInOutSine)}, k.b},
  });
  const Row m1_back = turn("mover1", -300, k.a, 0, easeInOutSine), m1_on = turn("mover1", 300, k.a, 0, easeInOutSine);
  const Row m2_back = turn("mover2", -300, k.a, 0, easeInOutSine), m2_on = turn("mover2", 300, k.a, 0, easeInOutSine);
  const Row m3_back = turn("mover3", -300, k.a, 0, easeInOutSine), m3_on = turn("mover3", 300, k.a, 0, easeInOutSine);
  head.routine("rotateRutine").cycle(4, {
      {"C1", {m1_back, m2_on, m3_back}, k.b},
      {"C2 x2", {m1_on, m2_back, m3_on}, k.b},
      {"C4", {m1_back, m2_on, m3_back}, k.b},
  });
}

class Level_159 : public LevelScript {
 public:
  Level_159() { scheme_of_Level_159(define(159, {"mover1", "mover2", "mover3"}), {.a = a, .b = b}); }

 private:
  Seconds a = 0.9, b = 1.8;
};

LEVEL_SCRIPT(Level_159)
