// Level 262 (counter-rotors, trio): a trio: `mover1` at (0, 2.6), `mover2_1` and `mover2_2` below
// it at either side, with fruits on all three and a bomb on `mover1`; `moverBomb` bobs under them,
// at the top of its way.
#include "content/levels/counter_rotors.h"

void build_Level_262(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 262);
  make_trio(root, script);
  make_bombs(root, script, script.definition().references().list.back(), {Level_262_bomb_high});
}
