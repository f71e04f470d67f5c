// Level 255 (rotors, rock and swing): one bar about (0, 1.6) with fruits towards its ends and a
// bomb between them.
#include "content/levels/rotors.h"

void build_Level_255(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 255), rock_and_swing_references, lone_rotor,
            {{3.2, {-1.4, 0.7, 1.4}, {-0.4}}});
}
