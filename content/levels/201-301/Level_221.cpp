// Level 221 (rotors, spring half turns): one bar about (0, 1.6) with fruits towards its ends and a
// bomb between them.
#include "content/levels/rotors.h"

void build_Level_221(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 221), spring_half_turns_references, lone_rotor, {mid_bar_bomb_right});
}
