// Level 122 (hub and satellites, pairs then hub): a hub about (0, 1.7) carrying two fruits and a
// bomb, and four satellites at the corners of a square round it.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_122(engine::GameObject& root) {
  LevelScript& script = level_root(root, 122);
  engine::GameObject& mover0 = make_bar(root, "mover0", {0, 1.7}, 1.4, {-0.55, 0.55}, {0});
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.35, 3.0}, 0.9, {0}, {0.35});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.35, 3.0}, 0.9, {0});
  engine::GameObject& mover3 = make_bar(root, "mover3", {-1.35, 0.4}, 0.9, {0});
  engine::GameObject& mover4 = make_bar(root, "mover4", {1.35, 0.4}, 0.9, {0}, {-0.35});
  set_references(script, {&mover0, &mover1, &mover2, &mover3, &mover4});
}
