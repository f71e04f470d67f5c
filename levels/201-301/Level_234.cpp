// Level 234 (sliders): shuttles with a bounce, and two bombs that open and close between them.
#include "levels/201-301/Level_234.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_234(LevelDefinition& head, const Level_234_Scheme& k) {
  const Names shuttles = {"mover1", "mover2"}, bombs = {"moverbombL", "moverbombR"};
  const Row out = move_to(shuttles, {{1.35, 0}, {-1.35, 0}}, k.a, 0, easeOutBounce);
  const Row back = move_to(shuttles, {{-1.35, 0}, {1.35, 0}}, k.a, 0, easeOutBounce);
  const Row open_at_0 = move_to(bombs, {{0, 0.8}, {0, -0.8}}, k.c, 0, easeInExpo);
  const Row close_at_0 = move_to(bombs, {{0, 0}, {0, 0}}, k.c, 0, easeInExpo);
  const Row open_at_08 = move_to(bombs, {{0.8, 0.8}, {0.8, -0.8}}, k.c, 0, easeInExpo);
  const Row close_at_08 = move_to(bombs, {{0.8, 0}, {0.8, 0}}, k.c, 0, easeInExpo);
  head.routine("mover1Routine").cycle(8, {
      {"C1", {out, open_at_0}, k.b},
      {"C2", {back, close_at_0}, k.b},
      {"C3", {out, open_at_0}, k.b},
      {"C4", {back, close_at_0}, k.b},
      {"C5", {out, open_at_08}, k.b},
      {"C6", {back, close_at_08}, k.b},
      {"C7", {out, open_at_08}, k.b},
      {"C8", {back, close_at_08}, k.b},
  });
}

class Level_234 : public LevelScript {
 public:
  Level_234() { scheme_of_Level_234(define(234, references_of_Level_234), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 1.4, b = 1.95, c = 0.4;
};

LEVEL_SCRIPT(Level_234)
