// Level 4 (rotors, a shape of its own): a cross of bars about (0, 1.6): `mover` carries the fruits,
// `moverPl` the bombs between them; both turn together.
#include "content/levels/rotors.h"

void build_Level_4(engine::GameObject& root) { rotors::make_bar_and_tray(root, level_root(root, 4)); }
