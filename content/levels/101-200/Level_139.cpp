// Level 139 (rotors, turns and kicks): one bar about (0, 1.6) with fruits towards its ends and a
// bomb between them.
#include "content/levels/rotors.h"

void build_Level_139(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 139), turns_and_kicks_references, lone_rotor, {long_bar_close_fruits});
}
