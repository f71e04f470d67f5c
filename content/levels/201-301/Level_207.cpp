// Level 207 (rotors, long turns and turns back): one bar about (0, 1.6) with fruits towards its
// ends and a bomb between them.
#include "content/levels/rotors.h"

void build_Level_207(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 207), lone_mover, lone_rotor, {long_bar_bomb_left});
}
