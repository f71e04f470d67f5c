// Level 220 (rotors, a shape of its own): one bar about (0, 1.6) with fruits towards its ends and a
// bomb between them.
#include "content/levels/rotors.h"

void build_Level_220(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 220), lone_mover1, lone_rotor, {{3.2, {-1.4, 0.6, 1.4}, {-0.5}}});
}
