// Level 171 (rotors, a shape of its own): one bar about (0, 1.6) with fruits towards its ends and a
// bomb between them.
#include "content/levels/rotors.h"

void build_Level_171(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 171), main_mover, lone_rotor, {mid_bar_bomb_right});
}
