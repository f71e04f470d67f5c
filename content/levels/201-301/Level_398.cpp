// Level 398 (hub and satellites, a shape of its own): a wheel about (0, 1.6): the hub with eight
// short spokes hanging on it 1.3 away, 45 degrees apart; each spoke has a fruit at one end, two
// opposite spokes a bomb at the other end.
#include <cmath>
#include <numbers>
#include <string>

#include "content/levels/hub_and_satellites.h"
#include "engine/scene/game_object.h"

void build_Level_398(engine::GameObject& root) {
  LevelScript& script = level_root(root, 398);
  const std::vector<std::string>& names = hub_and_satellites::main_hub_and_eight_satellites.list;
  engine::GameObject& hub = make_platform(root, names[0], {0, 1.6}, {0.5, 0.5});
  set_reference(script, names[0].c_str(), hub);
  for (int k = 0; k < 8; ++k) {
    const double angle = k * std::numbers::pi / 4;
    const engine::Vec2 at{static_cast<float>(1.3 * std::cos(angle)),
                          static_cast<float>(1.3 * std::sin(angle))};
    const std::string& name = names[k + 1];
    engine::GameObject& spoke = make_platform(hub, name, at, {0.7, 0.12}, k * 45.0);
    make_fruit(spoke, {0.3, 0});
    if (k % 4 == 1) make_bomb(spoke, {-0.3, 0});
    set_reference(script, name.c_str(), spoke);
  }
}
