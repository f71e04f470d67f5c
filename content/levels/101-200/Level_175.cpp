// Level 175 (counter-rotors, trio): a trio: `mover1` at (0, 2.6), `mover2_1` and `mover2_2` below
// it at either side; fruits on all three bars, a bomb on `mover1`.
#include "content/levels/counter_rotors.h"

void build_Level_175(engine::GameObject& root) { counter_rotors::make_trio(root, level_root(root, 175)); }
