// Level 399 (rotors, a shape of its own): one long bar about (0, 1.6) with fruits towards its ends
// and a bomb at its middle.
#include "content/levels/rotors.h"

void build_Level_399(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 399), lone_mover, lone_rotor, {{3.2, {-1.4, -0.8, 0.8, 1.4}, {0}}});
}
