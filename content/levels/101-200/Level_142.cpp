// Level 142 (hub and satellites, eight-spoke wheel): an eight-spoke wheel about (0, 1.6): the hub
// `moverMain` with a bomb on it, and eight short spokes on a circle of radius 1.4, four of them
// carrying fruits and the two upper odd ones bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/hub_and_satellites.h"

void build_Level_142(engine::GameObject& root) {
  LevelScript& script = level_root(root, 142);
  const std::vector<std::string>& names = hub_and_satellites::eight_spoke_wheel_references.list;
  set_reference(script, names[0].c_str(), make_bar(root, names[0], {0, 1.6}, 0.8, {}, {0}));
  const engine::Vec2 at[] = {{0, 3},   {0.99, 2.59},  {1.4, 1.6},  {0.99, 0.61},
                             {0, 0.2}, {-0.99, 0.61}, {-1.4, 1.6}, {-0.99, 2.59}};
  for (int i = 0; i < 8; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i) + 1];
    engine::GameObject& spoke = make_platform(root, name, at[i], {0.5, 0.14});
    if (i % 2 == 0) make_fruit(spoke, {0, 0.3});
    if (i == 1 || i == 7) make_bomb(spoke, {0, 0.3});
    set_reference(script, name.c_str(), spoke);
  }
}
