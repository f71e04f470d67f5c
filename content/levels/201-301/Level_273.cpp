// Level 273 (hub and satellites, a shape of its own): a hub about (0, 1.6) with a bomb at its
// centre and three satellite bars hanging on it 1.5 away, 120 degrees apart, each with fruits at
// its ends (the lowest one with a bomb between them), so that the satellites also revolve with the
// hub.
#include <cmath>
#include <numbers>
#include <string>

#include "content/levels/hub_and_satellites.h"
#include "engine/scene/game_object.h"

void build_Level_273(engine::GameObject& root) {
  using namespace hub_and_satellites;
  LevelScript& script = level_root(root, 273);
  const std::vector<std::string>& names = main_hub_and_three_satellites.list;
  engine::GameObject& hub = make_platform(root, names[0], {0, 1.6}, {0.4, 0.4});
  make_bomb(hub, {0, 0});
  set_reference(script, names[0].c_str(), hub);
  for (int k = 0; k < 3; ++k) {
    const double angle = std::numbers::pi / 2 + k * 2 * std::numbers::pi / 3;
    const engine::Vec2 at{static_cast<float>(1.5 * std::cos(angle)),
                          static_cast<float>(1.5 * std::sin(angle))};
    const std::string& name = names[k + 1];
    engine::GameObject& bar = k == 0 ? make_bar(hub, name, at, 1.0f, {-0.4f, 0.4f})
                                     : make_bar(hub, name, at, 1.0f, {-0.4f, 0.4f}, {0});
    set_reference(script, name.c_str(), bar);
  }
}
