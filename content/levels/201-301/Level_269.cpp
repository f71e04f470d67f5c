// Level 269 (spinner and arms, quarter-turn arms): a spinner bar about (0, 2.4) with fruits and a
// bomb, four arms in a row at y = 0.7 with fruits, and `mover3_Bomb`, a bomb sliding on the line
// y = -1, at its right end.
#include "content/levels/spinner_and_arms.h"

void build_Level_269(engine::GameObject& root) {
  using namespace spinner_and_arms;
  LevelScript& script = level_root(root, 269);
  make_spinner_and_arm_row(root, script, quarter_turn_arms_references, 2.4, {3.2, {-1.4, 1.4}, {0.6}}, 0.7,
                           {{0.9, {-0.3, 0.3}}, {0.9, {-0.3}}, {0.9, {0.3}}, {0.9, {-0.3, 0.3}}});
  make_bombs(root, script, script.definition().references().list.back(), {Level_269_bomb_right});
}
