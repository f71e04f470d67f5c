// Level 190 (hub and satellites, satellite steps and hub steps): a hub bar about (0, 1.7) with a
// bomb at one end and a fruit at the other; four satellites round it with a fruit each and one
// bomb.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_190(engine::GameObject& root) {
  LevelScript& script = level_root(root, 190);
  engine::GameObject& moverMain = make_bar(root, "moverMain", {0, 1.7}, 1.6, {0.65}, {-0.65});
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.4, 2.9}, 0.8, {0});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.4, 2.9}, 0.8, {0.2}, {-0.2});
  engine::GameObject& mover3 = make_bar(root, "mover3", {1.4, 0.5}, 0.8, {0});
  engine::GameObject& mover4 = make_bar(root, "mover4", {-1.4, 0.5}, 0.8, {0});
  set_references(script, {&moverMain, &mover1, &mover2, &mover3, &mover4});
}
