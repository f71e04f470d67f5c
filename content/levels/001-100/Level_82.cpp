// Level 82 (rotors, rocking and long turn): one bar about (0, 1.6): fruits at its ends, a bomb at
// its middle.
#include "content/levels/rotors.h"

void build_Level_82(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 82), rocking_and_long_turn_references, lone_rotor, {long_bar});
}
