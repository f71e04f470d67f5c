// Level 27 (turn and slide): three objects slide between x = 1.5 and -1.5 at three heights while
// turning by 300 and back; each object's turns add up to 0 per cycle.
#include "levels/001-100/Level_27.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_27(LevelDefinition& head, const Level_27_Scheme& k) {
  head.routine("moveRutine").cycle(2, {
      {"C1", {move_to("mover1", {1.5, 3.2}, k.a, 0, easeInOutSine),
              move_to("mover2", {-1.5, 1.45}, k.a, 0, easeInOutSine),
              move_to("mover3", {1.5, -0.3}, k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to("mover1", {-1.5, 3.2}, k.a, 0, easeInOutSine),
              move_to("mover2", {1.5, 1.45}, k.a, 0, easeInOutSine),
              move_to("mover3", {-1.5, -0.3}, k.a, 0, easeInOutSine)}, k.b},
  });
  head.routine("rotateRutine").cycle(4, {
      {"C1",    {turn("mover1", -300, k.a, 0, easeInOutSine),
                 turn("mover2", 300, k.a, 0, easeInOutSine),
                 turn("mover3", -300, k.a, 0, easeInOutSine)}, k.b},
      {"C2 x2", {turn("mover1", 300, k.a, 0, easeInOutSine),
                 turn("mover2", -300, k.a, 0, easeInOutSine),
                 turn("mover3", 300, k.a, 0, easeInOutSine)}, k.b},
      {"C4",    {turn("mover1", -300, k.a, 0, easeInOutSine),
                 turn("mover2", 300, k.a, 0, easeInOutSine),
                 turn("mover3", -300, k.a, 0, easeInOutSine)}, k.b},
  });
}

class Level_27 : public LevelScript {
 public:
  Level_27() { scheme_of_Level_27(define(27, references_of_Level_27), {.a = a, .b = b}); }

 private:
  Seconds a = 1.3, b = 2;
};

LEVEL_SCRIPT(Level_27)
