// Level 398 (hub and satellites, a shape of its own): a wheel about (0, 1.6): the hub with eight
// short spokes hanging on it 1.3 away, 45 degrees apart; each spoke has a fruit at one end, two
// opposite spokes a bomb at the other end.
#include <cmath>
#include <numbers>
#include <string>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_398(engine::GameObject& root) {
  LevelScript& script = level_root(root, 398);
  engine::GameObject& hub = make_platform(root, "moverMain", {0, 1.6}, {0.5, 0.5});
  set_reference(script, "moverMain", hub);
  for (int k = 0; k < 8; ++k) {
    const double angle = k * std::numbers::pi / 4;
    const engine::Vec2 at{static_cast<float>(1.3 * std::cos(angle)),
                          static_cast<float>(1.3 * std::sin(angle))};
    const std::string name = "mover" + std::to_string(k + 1);
    engine::GameObject& spoke = make_platform(hub, name, at, {0.7, 0.12}, k * 45.0);
    make_fruit(spoke, {0.3, 0});
    if (k % 4 == 1) make_bomb(spoke, {-0.3, 0});
    set_reference(script, name.c_str(), spoke);
  }
}
