// Level 224 (rotors, rocker): one bar about (0, 1.6) with fruits towards its ends and a bomb at its
// middle.
#include "content/levels/rotors.h"

void build_Level_224(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 224), lone_mover1, lone_rotor, {mid_bar});
}
