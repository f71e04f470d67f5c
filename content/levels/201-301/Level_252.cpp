// Level 252 (spinner and arms, quarter-turn arms): a spinner bar about (0, 2.6) with fruits at its
// ends, four arms in a row at y = 1.0 with fruits, and two bomb arms low at either side, each with a
// bomb at its outer end.
#include "content/levels/spinner_and_arms.h"
#include "levels/families/bomb_arms.h"

void build_Level_252(engine::GameObject& root) {
  using namespace spinner_and_arms;
  LevelScript& script = level_root(root, 252);
  make_spinner_and_arm_row(root, script, quarter_turn_arms_references, 2.6, {3.2, {-1.4, 1.4}}, 1,
                           {{0.9, {-0.3, 0.3}}, {0.9, {0.3}}, {0.9, {-0.3}}, {0.9, {-0.3, 0.3}}});
  make_bars(root, script, bomb_arms::left_and_right, {{-1.2, -0.4}, {1.2, -0.4}},
            {{1, {}, {-0.4}}, {1, {}, {0.4}}});
}
