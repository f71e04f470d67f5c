// Level 212 (rotors, thirds together): a long bar about (0, 1.6) with fruits along it and, about
// the same centre, an arm across it with a bomb at each end; both turn together.
#include "content/levels/rotors.h"

void build_Level_212(engine::GameObject& root) { rotors::make_bar_and_bomb_arm(root, level_root(root, 212)); }
