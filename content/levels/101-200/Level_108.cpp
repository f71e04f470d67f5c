// Level 108 (rotors, mirrored nine-pair swing): a bar about (0, 1.6) with two fruits at each end
// and a bomb over the pivot.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_108(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 108), lone_mover, lone_rotor, {{3.2, {-1.4, -0.9, 0.9, 1.4}, {0}}});
}
