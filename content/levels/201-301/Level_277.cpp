// Level 277 (rotors, constant-speed turns): one long bar about (0, 1.6) with fruits along it and a
// bomb among them.
#include "content/levels/rotors.h"

void build_Level_277(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 277), constant_speed_turns_references, lone_rotor,
            {{3.2, {-1.4, -0.8, 1.4}, {0.5}}});
}
