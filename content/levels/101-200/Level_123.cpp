// Level 123 (rotors, a shape of its own): a long bar with fruits about (0, 1.7) and, turning with
// it, a short bar across it carrying a bomb at one end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_123(engine::GameObject& root) {
  LevelScript& script = level_root(root, 123);
  engine::GameObject& moverBkMn = make_bar(root, "moverBkMn", {0, 1.7}, 3.4, {-1.5, -0.8, 0.8, 1.5});
  engine::GameObject& moverPl = make_platform(root, "moverPl", {0, 1.7}, {0.18, 1.6});
  make_bomb(moverPl, {0, 0.7});
  set_reference(script, "moverBkMn", moverBkMn);
  set_reference(script, "moverPl", moverPl);
}
