// Level 121 (rotors, a shape of its own): a bar of fruits about (0, 1.6) and, turning with it, a
// crossing bar with a bomb at each end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_121(engine::GameObject& root) {
  LevelScript& script = level_root(root, 121);
  engine::GameObject& mover = make_bar(root, "mover", {0, 1.6}, 3.2, {-1.4, -0.7, 0.7, 1.4});
  engine::GameObject& moverPl = make_platform(root, "moverPl", {0, 1.6}, {2.4, 0.18}, 90);
  make_bomb(moverPl, {1.1, 0});
  make_bomb(moverPl, {-1.1, 0});
  set_reference(script, "mover", mover);
  set_reference(script, "moverPl", moverPl);
}
