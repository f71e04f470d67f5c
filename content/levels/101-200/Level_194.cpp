// Level 194 (hub and satellites, a shape of its own): a hub bar about (0, 1.8) with a fruit at each
// end and a bomb on its pivot; four rocking satellites in the corners.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_194(engine::GameObject& root) {
  LevelScript& script = level_root(root, 194);
  engine::GameObject& moverMain = make_bar(root, "moverMain", {0, 1.8}, 1.8, {-0.75, 0.75}, {0});
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.4, 3.2}, 0.9, {-0.3, 0.3});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.4, 3.2}, 0.9, {0.3}, {-0.3});
  engine::GameObject& mover3 = make_bar(root, "mover3", {-1.4, 0.4}, 0.9, {-0.3, 0.3});
  engine::GameObject& mover4 = make_bar(root, "mover4", {1.4, 0.4}, 0.9, {-0.3}, {0.3});
  set_references(script, {&moverMain, &mover1, &mover2, &mover3, &mover4});
}
