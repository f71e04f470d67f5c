// Level 17 (rotors, long and short rocking): one long bar about (0, 1.6) with fruits at both ends
// and a bomb in the middle.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_17(engine::GameObject& root) {
  LevelScript& script = level_root(root, 17);
  engine::GameObject& mover = make_platform(root, "mover", {0, 1.6}, {3.4, 0.18});
  make_fruit(mover, {-1.5, 0.3});
  make_fruit(mover, {-0.9, 0.3});
  make_fruit(mover, {0.9, -0.3});
  make_fruit(mover, {1.5, -0.3});
  make_bomb(mover, {0, 0.3});
  set_reference(script, "mover", mover);
}
