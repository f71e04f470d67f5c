// Level 268 (rotors, nine-pair swing): one bar about (0, 1.6) with fruits towards its ends and a
// bomb between them.
#include "content/levels/rotors.h"

void build_Level_268(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 268), lone_mover1, lone_rotor, {{3.2, {-1.4, -0.6, 1.4}, {0.5}}});
}
