// Level 121 (rotors, a shape of its own): a bar of fruits about (0, 1.6) and, turning with it, a
// crossing bar with a bomb at each end.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_121(engine::GameObject& root) {
  rotors::make_bar_and_tray(root, level_root(root, 121), {2.4, 0.18}, 1.1);
}
