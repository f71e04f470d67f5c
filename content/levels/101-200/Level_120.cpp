// Level 120 (hub and satellites, a shape of its own): a hub about (0, 1.8) with bombs, and three
// satellite bars in a row below it with fruits.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_120(engine::GameObject& root) {
  LevelScript& script = level_root(root, 120);
  engine::GameObject& moverMain = make_bar(root, "moverMain", {0, 2.6}, 2.2, {0}, {-0.9, 0.9});
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.3, 0.7}, 1.0, {-0.35, 0.35});
  engine::GameObject& mover2 = make_bar(root, "mover2", {0, 0.7}, 1.0, {0.35}, {-0.35});
  engine::GameObject& mover3 = make_bar(root, "mover3", {1.3, 0.7}, 1.0, {-0.35, 0.35});
  set_references(script, {&moverMain, &mover1, &mover2, &mover3});
}
