// Level 236 (layout morph, a shape of its own flag draw): four fruits jump between an inner and an
// outer cross and rock by 65, four bombs between a small cross and the corners of a rectangle, and
// the hub makes a full turn between the jumps; the flag picks one of two mirror-image cycles for
// good.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

namespace {

// Cycle A, given the rectangle patterns of its steps 1 and 4; cycle B is this with the patterns
// exchanged and every angle negated.
Steps jumps(const Layout& rectangle_1, const Layout& rectangle_4) {
  const Names bombs = {"moverBombX1_1", "moverBombX1_2", "moverBombX2_1", "moverBombX2_2"};
  const Names fruits = {"moverFruit1_1", "moverFruit1_2", "moverFruit2_1", "moverFruit2_2"};
  const Layout inner = {{-1.125, 1.775}, {1.125, 1.775}, {0, 2.9}, {0, 0.65}};
  const Layout centre = {{-0.9, 1.775}, {0.9, 1.775}, {0, 2.675}, {0, 0.875}};
  const Layout outer_3 = {{-1.875, 1.775}, {1.875, 1.775}, {0, 3.65}, {0, -0.05}};
  const Layout outer_6 = {{-1.825, 1.775}, {1.825, 1.775}, {0, 3.6}, {0, -0.05}};
  return {
      {"C1", {move_to(bombs, rectangle_1, 0.5, 0, easeInQuad), move_to(fruits, inner, 0.5, 0, easeInQuad),
              turn(fruits, 65, 0.5, 0, easeInQuad)}, 0.55},
      {"C2", {turn("moverFruitMain", 360, 1.4, 0, easeOutQuad)}, 1.45},
      {"C3", {move_to(bombs, centre, 0.5, 0, easeInQuad), move_to(fruits, outer_3, 0.5, 0, easeInQuad),
              turn(fruits, -65, 0.5, 0, easeInQuad)}, 0.55},
      {"C4", {move_to(bombs, rectangle_4, 0.5, 0, easeInQuad), move_to(fruits, inner, 0.5, 0, easeInQuad),
              turn(fruits, -65, 0.5, 0, easeInQuad)}, 0.55},
      {"C5", {turn("moverFruitMain", -360, 1.4, 0, easeOutQuad)}, 1.45},
      {"C6", {move_to(bombs, centre, 0.5, 0, easeInQuad), move_to(fruits, outer_6, 0.5, 0, easeInQuad),
              turn(fruits, 65, 0.5, 0, easeInQuad)}, 0.55},
  };
}

}  // namespace

class Level_236 : public LevelScript {
 public:
  Level_236() {
    LevelDefinition& head = define(236, {"moverFruitMain", "moverFruit1_1", "moverFruit1_2", "moverFruit2_1",
                                         "moverFruit2_2", "moverBombX1_1", "moverBombX1_2", "moverBombX2_1",
                                         "moverBombX2_2"});
    head.draw_flag();
    // The rectangle's corners, in the order moverBombX1_1, X1_2, X2_1, X2_2.
    const Point UL{-1.85, 3.6}, UR{1.85, 3.6}, LL{-1.85, -0.1}, LR{1.85, -0.1};
    const Layout pattern_a = {UL, LR, UR, LL}, pattern_b = {LL, UR, UL, LR};
    head.routine("moverBombRoutine").cycles_by_flag(6, jumps(pattern_a, pattern_b), negated(jumps(pattern_b, pattern_a)));
  }
};

LEVEL_SCRIPT(Level_236)
