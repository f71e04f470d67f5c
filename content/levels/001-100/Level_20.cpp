// Level 20 (hub and satellites, full turn and thirds): a hub bar about (0, 1.5) with a bomb at each
// end, an orange on a short arm that turns with it, and three satellites about it.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_20(engine::GameObject& root) {
  using namespace hub_and_satellites;
  LevelScript& script = level_root(root, 20);
  engine::GameObject& hub =
      make_bar(root, hub_satellites_and_orange.list.front(), {0, 1.5}, 1.6, {}, {-0.65, 0.65});
  engine::GameObject& orange = make_group(root, hub_satellites_and_orange.list.back(), {0, 1.5});
  make_fruit(orange, {0, 0.45});
  make_fruit(orange, {0, -0.45});
  set_references(script, {&hub, &orange});
  make_satellites(script, hub, three_satellites, {.radius = 1.4, .first_deg = 30, .bombs = {2}});
}
