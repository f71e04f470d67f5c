// Level 183 (rotors, fourteen signed turns): one bar about (0, 1.6) with fruits towards its ends
// and a bomb between them.
#include "content/levels/rotors.h"

void build_Level_183(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 183), fourteen_signed_turns_references, lone_rotor,
            {{3.4, {-1.5, -0.75, 1.5}, {0.6}}});
}
