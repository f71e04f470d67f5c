// Level 253 (rotors, constant-speed turns): one long bar about (0, 1.6) with fruits along it and a
// bomb among them.
#include "content/levels/rotors.h"

void build_Level_253(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 253), constant_speed_turns_references, lone_rotor,
            {{3.2, {-1.4, 0.7, 1.4}, {-0.5}}});
}
