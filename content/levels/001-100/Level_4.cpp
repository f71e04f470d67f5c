// A cross of bars about (0, 1.6): `mover` carries the fruits, `moverPl` the bombs between them;
// both turn together.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_4(engine::GameObject& root) {
  LevelScript& script = level_root(root, 4);
  engine::GameObject& mover = make_platform(root, "mover", {0, 1.6}, {3.2, 0.18});
  for (float x : {-1.4f, -0.7f, 0.7f, 1.4f}) make_fruit(mover, {x, 0.3f});
  engine::GameObject& moverPl = make_platform(root, "moverPl", {0, 1.6}, {0.18, 3.2}, 90);
  make_bomb(moverPl, {1.2, 0});
  make_bomb(moverPl, {-1.2, 0});
  set_reference(script, "mover", mover);
  set_reference(script, "moverPl", moverPl);
}
