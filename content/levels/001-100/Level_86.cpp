// Level 86 (rotors, a shape of its own): one long bar about (0, 1.6): two fruits at each end, bombs
// between them and the middle.
#include "content/levels/rotors.h"

void build_Level_86(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 86), lone_mover, lone_rotor, {{3.4, {-1.5, -1.0, 1.0, 1.5}, {-0.4, 0.4}}});
}
