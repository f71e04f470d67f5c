// Level 26 (rotors, a shape of its own): one bar about (0, 1.6): fruits at its ends, a bomb at its
// middle.
#include "content/levels/rotors.h"

void build_Level_26(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 26), lone_mover, lone_rotor, {long_bar});
}
