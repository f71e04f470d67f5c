// Level 167 (rotors, long turns and turns back): one bar about (0, 1.6) with fruits towards its
// ends and a bomb between them.
#include "content/levels/rotors.h"

void build_Level_167(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 167), lone_mover, lone_rotor, {long_bar_bomb_left});
}
