// Level 89 (rotors, long and short rocking): a bar about (0, 1.6) with two fruits each side and
// bombs between them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_89(engine::GameObject& root) {
  LevelScript& script = level_root(root, 89);
  engine::GameObject& mover = make_platform(root, "mover", {0, 1.6}, {3.4, 0.18});
  make_fruit(mover, {-1.5, 0.3});
  make_fruit(mover, {-1.0, -0.3});
  make_fruit(mover, {1.0, 0.3});
  make_fruit(mover, {1.5, -0.3});
  make_bomb(mover, {-0.45, 0.3});
  make_bomb(mover, {0.45, -0.3});
  set_reference(script, "mover", mover);
}
