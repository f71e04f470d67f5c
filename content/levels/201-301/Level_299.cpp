// Level 299 (hub and satellites, a shape of its own): two hubs, `moverMain` high on the left and
// `moverMainPlum` low on the right, each with a bomb at its centre and two satellite bars hanging
// on it at either side, each satellite with a fruit at each end.
#include <string>
#include <vector>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_299(engine::GameObject& root) {
  LevelScript& script = level_root(root, 299);
  // Each hub, then its left and right satellites, in the script's order.
  const std::vector<std::string> names = script.definition().references().list;
  const engine::Vec2 hubs[] = {{-1.0, 2.6}, {1.0, 0.6}};
  for (std::size_t h = 0; h < 2; ++h) {
    const std::string* group = &names.at(3 * h);
    engine::GameObject& hub = make_platform(root, group[0], hubs[h], {2.0, 0.12});
    make_bomb(hub, {0, 0});
    engine::GameObject& left = make_bar(hub, group[1], {-0.9, 0}, 0.7, {-0.25, 0.25});
    engine::GameObject& right = make_bar(hub, group[2], {0.9, 0}, 0.7, {-0.25, 0.25});
    set_references(script, {&hub, &left, &right});
  }
}
