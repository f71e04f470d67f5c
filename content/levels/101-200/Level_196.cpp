// Level 196 (hub and satellites, full turn and thirds): a hub bar about (0, 1.8) with the green
// apple on a bar crossing it; three satellites on the hub bar, which carry fruits and a bomb round
// with it.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_196(engine::GameObject& root) {
  using namespace hub_and_satellites;
  LevelScript& script = level_root(root, 196);
  const std::vector<std::string>& names = hub_satellites_and_green_apple.list;
  engine::GameObject& hub = make_platform(root, names[0], {0, 1.8}, {3.0, 0.18});
  engine::GameObject& apple = make_platform(root, names[4], {0, 1.8}, {1.4, 0.16}, 90);
  make_fruit(apple, {0.6, 0}, "greenApple");
  engine::GameObject& mover1 = make_bar(hub, names[1], {-1.3, 0}, 0.6, {0});
  engine::GameObject& mover2 = make_bar(hub, names[2], {1.3, 0}, 0.6, {0});
  engine::GameObject& mover3 = make_platform(hub, names[3], {0, -0.8}, {0.6, 0.16});
  make_bomb(mover3, {0, -0.25});
  set_references(script, {&hub, &mover1, &mover2, &mover3, &apple});
}
