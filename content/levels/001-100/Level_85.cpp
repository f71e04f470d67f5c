// Level 85 (hub and satellites, full turn and thirds): a hub bar about (0, 1.5) with a bomb at each
// end, a green apple on a short arm that turns with it, and three satellites about it.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_85(engine::GameObject& root) {
  using namespace hub_and_satellites;
  LevelScript& script = level_root(root, 85);
  const steps::Names& names = hub_satellites_and_green_apple;
  engine::GameObject& hub = make_bar(root, names.list.front(), {0, 1.5}, 1.3, {}, {-0.5, 0.5});
  engine::GameObject& apple = make_group(root, names.list.back(), {0, 1.5});
  make_fruit(apple, {0.45, 0});
  make_fruit(apple, {-0.45, 0});
  set_references(script, {&hub, &apple});
  make_satellites(script, hub, three_satellites, {.radius = 1.4, .first_deg = 90, .bombs = {1}});
}
