// Level 152 (hub and satellites, a shape of its own): two alike groups: `moverMain` at (-0.9, 2.6)
// and `moverPlumMain` at (0.9, 0.8), each hub a bar with a bomb, its three satellites short bars
// with a fruit each, around it.
#include <string>
#include <vector>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_152(engine::GameObject& root) {
  LevelScript& script = level_root(root, 152);
  // Each group's hub, then its three satellites, in the script's order.
  const std::vector<std::string> names = script.definition().references().list;
  const engine::Vec2 hubs[] = {{-0.9, 2.6}, {0.9, 0.8}};
  const engine::Vec2 around[] = {{-0.8, 0.6}, {0.8, 0.6}, {0, -0.8}};
  for (std::size_t g = 0; g < 2; ++g) {
    const std::string* group = &names.at(4 * g);
    const engine::Vec2 at = hubs[g];
    set_reference(script, group[0].c_str(), make_bar(root, group[0], at, 0.9, {}, {0}));
    for (int i = 0; i < 3; ++i) {
      const engine::Vec2 p{at.x + around[i].x, at.y + around[i].y};
      set_reference(script, group[i + 1].c_str(), make_bar(root, group[i + 1], p, 0.6, {0}));
    }
  }
}
