// Level 301 (rotors, turns and kicks): one long bar about (0, 1.6) with two fruits towards each end
// and a bomb at its middle.
#include "content/levels/rotors.h"

void build_Level_301(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 301), turns_and_kicks_references, lone_rotor, {long_bar_close_fruits});
}
