// Level 13 (rotors, swing and kick): one bar about (0, 1.6): fruits at its ends, a bomb at its
// middle.
#include "content/levels/rotors.h"

void build_Level_13(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 13), swing_and_kick_references, lone_rotor, {long_bar});
}
