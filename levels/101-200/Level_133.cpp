// Level 133 (rotor): one object rocks by 108 degrees, mostly one way; each cycle leaves it
// -432 x dir further on.
#include "levels/101-200/Level_133.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_133(LevelDefinition& head, const Level_133_Scheme& k) {
  head.draw_dir(-1, 1);
  const Row back = turn("mover", dir * -108, k.a, 0, easeInOutQuart);
  const Row on = turn("mover", dir * 108, k.a, 0, easeInOutQuart);
  head.routine("rotateRutine").cycle(14, {
      {"C1 x2", {back}, k.b},
      {"C3", {on}, k.b},
      {"C4 x2", {back}, k.b},
      {"C6", {on}, k.b},
      {"C7", {back}, k.b},
      {"C8 x2", {on}, k.b},
      {"C10 x3", {back}, k.b},
      {"C13", {on}, k.b},
      {"C14", {back}, k.b},
  });
}

class Level_133 : public LevelScript {
 public:
  Level_133() { scheme_of_Level_133(define(133, references_of_Level_133), {.a = a, .b = b}); }

 private:
  Seconds a = 0.9, b = 1.25;
};

LEVEL_SCRIPT(Level_133)
