// Level 206 (rotors, constant-speed turns): one long bar about (0, 1.6) with fruits along it and a
// bomb among them.
#include "content/levels/rotors.h"

void build_Level_206(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 206), constant_speed_turns_references, lone_rotor, {mid_bar});
}
