// Level 103 (hub and satellites, two against two): a hub bar about (0, 1.7) with bombs at its ends,
// and four satellite bars around it, each with a fruit.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_103(engine::GameObject& root) {
  LevelScript& script = level_root(root, 103);
  engine::GameObject& mover0 = make_bar(root, "mover0", {0, 1.7}, 1.2, {}, {-0.5, 0.5});
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.3, 2.9}, 0.9, {0.3});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.3, 2.9}, 0.9, {-0.3});
  engine::GameObject& mover3 = make_bar(root, "mover3", {-1.3, 0.5}, 0.9, {0.3});
  engine::GameObject& mover4 = make_bar(root, "mover4", {1.3, 0.5}, 0.9, {-0.3});
  set_references(script, {&mover0, &mover1, &mover2, &mover3, &mover4});
}
