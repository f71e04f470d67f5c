// Level 118 (spinner and arms, a shape of its own): a spinner about (0, 2): a bar of fruits and a
// crossing bar with fruits at its ends. Below it a bomb arm on each side, pivoting at its outer
// end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_118(engine::GameObject& root) {
  LevelScript& script = level_root(root, 118);
  engine::GameObject& mover = make_bar(root, "mover", {0, 2.0}, 3.0, {-1.3, -0.6, 0.6, 1.3});
  engine::GameObject& moverPl = make_platform(root, "moverPl", {0, 2.0}, {2.2, 0.18}, 90);
  make_fruit(moverPl, {1.0, 0});
  make_fruit(moverPl, {-1.0, 0});
  engine::GameObject& moverL = make_platform(root, "moverL", {-1.9, 0.1}, {1.4, 0.16});
  make_bomb(moverL, {0.65, 0});
  engine::GameObject& moverR = make_platform(root, "moverR", {1.9, 0.1}, {1.4, 0.16});
  make_bomb(moverR, {-0.65, 0});
  set_references(script, {&mover, &moverPl, &moverL, &moverR});
}
