// Level 137 (rotors, long turns and turns back): one bar about (0, 1.6) with fruits towards its
// ends and bombs between them.
#include "content/levels/rotors.h"

void build_Level_137(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 137), lone_mover, lone_rotor, {{3.4, {-1.5, -0.8, 1.5}, {0.4}}});
}
