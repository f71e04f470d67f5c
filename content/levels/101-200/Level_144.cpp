// Level 144 (rotors, nine-pair swing): one bar about (0, 1.6) with fruits towards its ends and a
// bomb at its middle.
#include "content/levels/rotors.h"

void build_Level_144(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 144), lone_mover, lone_rotor, {mid_bar});
}
