// Level 18 (rotors, turns and kicks): one bar about (0, 1.6): fruits at its ends, a bomb at its
// middle.
#include "content/levels/rotors.h"

void build_Level_18(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 18), turns_and_kicks_references, lone_rotor, {long_bar});
}
