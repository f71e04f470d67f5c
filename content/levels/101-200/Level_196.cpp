// Level 196 (hub and satellites, full turn and thirds): a hub bar about (0, 1.8) with the green
// apple on a bar crossing it; three satellites on the hub bar, which carry fruits and a bomb round
// with it.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_196(engine::GameObject& root) {
  LevelScript& script = level_root(root, 196);
  engine::GameObject& mover = make_platform(root, "mover", {0, 1.8}, {3.0, 0.18});
  engine::GameObject& moverGreenApple = make_platform(root, "moverGreenApple", {0, 1.8}, {1.4, 0.16}, 90);
  make_fruit(moverGreenApple, {0.6, 0}, "greenApple");
  engine::GameObject& mover1 = make_bar(mover, "mover1", {-1.3, 0}, 0.6, {0});
  engine::GameObject& mover2 = make_bar(mover, "mover2", {1.3, 0}, 0.6, {0});
  engine::GameObject& mover3 = make_platform(mover, "mover3", {0, -0.8}, {0.6, 0.16});
  make_bomb(mover3, {0, -0.25});
  set_references(script, {&mover, &mover1, &mover2, &mover3, &moverGreenApple});
}
