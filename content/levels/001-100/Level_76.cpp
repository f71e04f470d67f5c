// Level 76 (wave rotors, leaders and followers): a row of four bars at the height 1.8 with a second
// leader, mover1_1, at the height 0.4 over the first; each carries a fruit, three of them a bomb as
// well.
#include "content/levels/wave_rotors.h"

void build_Level_76(engine::GameObject& root) {
  wave_rotors::make_row_with_two_leaders(
      root, level_root(root, 76), 1.8, 0.4, {0.8, {-0.3, 0.3}},
      {{0.8, {-0.3}, {0.3}}, {0.8, {-0.3, 0.3}}, {0.8, {0.3}, {-0.3}}, {0.8, {-0.3}, {0.3}}});
}
