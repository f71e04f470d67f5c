// Level 239 (rotors, a shape of its own): one bar about (0, 1.6) with fruits towards its ends and a
// bomb between them.
#include "content/levels/rotors.h"

void build_Level_239(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 239), lone_mover, lone_rotor, {{3.4, {-1.5, -0.8, 1.5}, {0.5}}});
}
