// Level 116 (turn and slide): three objects slide from side to side at three heights, the middle
// one always opposite the others, and turn by 300 in lock-step with the slides.
#include "levels/101-200/Level_116.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_116(LevelDefinition& head, const Level_116_Scheme& k) {
  const Names movers = {"mover1", "mover2", "mover3"};
  const Names outer = {"mover1", "mover3"};
  head.routine("moveRutine").cycle(2, {
      {"C1", {move_to(movers, {{1.5, 3.2}, {-1.5, 1.45}, {1.5, -0.3}}, k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to(movers, {{-1.5, 3.2}, {1.5, 1.45}, {-1.5, -0.3}}, k.a, 0, easeInOutSine)}, k.b},
  });
  head.routine("rotateRutine").cycle(4, {
      {"C1",    {turn(outer, -300, k.a, 0, easeInOutSine), turn("mover2", 300, k.a, 0, easeInOutSine)}, k.b},
      {"C2 x2", {turn(outer, 300, k.a, 0, easeInOutSine), turn("mover2", -300, k.a, 0, easeInOutSine)}, k.b},
      {"C4",    {turn(outer, -300, k.a, 0, easeInOutSine), turn("mover2", 300, k.a, 0, easeInOutSine)}, k.b},
  });
}

class Level_116 : public LevelScript {
 public:
  Level_116() { scheme_of_Level_116(define(116, references_of_Level_116), {.a = a, .b = b}); }

 private:
  Seconds a = 0.85, b = 1.15;
};

LEVEL_SCRIPT(Level_116)
