// Level 114 (hub and satellites, satellite steps and hub steps): a hub bar about (0, 1.7) with a
// fruit on each end and a bomb beside the pivot; four satellites at the corners of a square round
// it.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_114(engine::GameObject& root) {
  LevelScript& script = level_root(root, 114);
  engine::GameObject& moverMain = make_bar(root, "moverMain", {0, 1.7}, 1.8, {-0.75, 0.75}, {0.2});
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.3, 3.1}, 0.9, {-0.3, 0.3});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.3, 3.1}, 0.9, {0});
  engine::GameObject& mover3 = make_bar(root, "mover3", {1.3, 0.3}, 0.9, {-0.3, 0.3});
  engine::GameObject& mover4 = make_bar(root, "mover4", {-1.3, 0.3}, 0.9, {0.3}, {-0.3});
  set_references(script, {&moverMain, &mover1, &mover2, &mover3, &mover4});
}
