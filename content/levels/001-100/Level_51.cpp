// Level 51 (rotors, bouncing turns): one bar about (0, 1.6): fruits at both ends and near them, a
// bomb at its middle.
#include "content/levels/rotors.h"

void build_Level_51(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 51), lone_mover1, lone_rotor, {{3.2, {-1.4, -0.8, 0.8, 1.4}, {0}}});
}
