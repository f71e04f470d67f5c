// Level 178 (counter-rotors, swings and bomb slider): two bars side by side at y = 1.8 with fruits
// at their ends; `mover4`, a bomb, slides on the line y = -1.1 under them, from its right end.
#include "content/levels/counter_rotors.h"

void build_Level_178(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 178);
  make_bars(root, script, two_movers, {{-1, 1.8}, {1, 1.8}}, {{1.8, {-0.75, 0.75}}, {1.8, {-0.75, 0.75}}});
  make_bombs(root, script, bomb_slider, {bomb_slider_right});
}
