// Level 191 (hub and satellites, pairs each way and hub): a hub cross about (0, 1.8) with bombs at
// the ends of one arm, and four satellites on a diamond round it, a bomb on the right one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_191(engine::GameObject& root) {
  LevelScript& script = level_root(root, 191);
  engine::GameObject& mover0 = make_platform(root, "mover0", {0, 1.8}, {1.4, 0.16});
  make_bomb(mover0, {0.6, 0});
  make_bomb(mover0, {-0.6, 0});
  engine::GameObject& mover1 = make_bar(root, "mover1", {0, 3.3}, 1.0, {-0.35, 0.35});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.5, 1.8}, 0.8, {-0.22}, {0.22});
  engine::GameObject& mover3 = make_bar(root, "mover3", {0, 0.3}, 1.0, {-0.35, 0.35});
  engine::GameObject& mover4 = make_bar(root, "mover4", {-1.5, 1.8}, 0.8, {0});
  set_references(script, {&mover0, &mover1, &mover2, &mover3, &mover4});
}
