// Level 40 (layout morph): two groups of four trade a small and a large ring; between the moves the
// two hubs make full turns in opposite senses.
#include "levels/001-100/Level_40.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_40(LevelDefinition& head, const Level_40_Scheme& k) {
  head.draw_dir(-360, 360);
  const Names group = {"moverBlackberry1", "moverBlackberry2", "moverBlackberry3", "moverBlackberry4",
                       "moverPlum1",       "moverPlum2",       "moverPlum3",       "moverPlum4"};
  const Layout plums1 = {{1.1, 2.95}, {1.1, 0.65}, {-1.1, 0.65}, {-1.1, 2.95}};
  const Layout plums2 = {{0.5, 2.3}, {0.5, 1.3}, {-0.5, 1.3}, {-0.5, 2.3}};
  Layout layout1 = k.blackberry1;
  layout1.insert(layout1.end(), plums1.begin(), plums1.end());
  Layout layout2 = k.blackberry2;
  layout2.insert(layout2.end(), plums2.begin(), plums2.end());
  const Row to_1 = move_to(group, layout1, k.a, 0, easeInOutSine);
  const Row to_2 = move_to(group, layout2, k.a, 0, easeInOutSine);
  const Row plus = form({turn("moverBlackberry", dir, k.c, 0, easeInOutSine), turn("moverPlum", -dir, k.c, 0, easeInOutSine)});
  const Row minus = form({turn("moverBlackberry", -dir, k.c, 0, easeInOutSine), turn("moverPlum", dir, k.c, 0, easeInOutSine)});
  head.routine("moverAllRoutine").cycle(8, {
      {"C1", {to_1}, k.b},
      {"C2", {plus}, k.d},
      {"C3", {to_2}, k.b},
      {"C4", {minus}, k.d},
      {"C5", {to_1}, k.b},
      {"C6", {minus}, k.d},
      {"C7", {to_2}, k.b},
      {"C8", {plus}, k.d},
  });
}

class Level_40 : public LevelScript {
 public:
  Level_40() {
    scheme_of_Level_40(define(40, references_of_Level_40), {.a = a, .b = b, .c = c, .d = d,
                                    .blackberry1 = Level_40_blackberry1, .blackberry2 = Level_40_blackberry2});
  }

 private:
  Seconds a = 0.4, b = 0.425, c = 2.05, d = 2.1;
};

LEVEL_SCRIPT(Level_40)
