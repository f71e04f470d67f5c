// Level 133 (rotors, fourteen signed turns): one bar about (0, 1.6) with fruits towards its ends
// and a bomb between them.
#include "content/levels/rotors.h"

void build_Level_133(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 133), fourteen_signed_turns_references, lone_rotor, {long_bar});
}
