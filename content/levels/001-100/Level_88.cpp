// Level 88 (hub and satellites, a shape of its own): an eight-spoke wheel about (0, 1.5): the hub
// carries a bomb at its middle, the eight satellites a fruit each and three of them a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_88(engine::GameObject& root) {
  using namespace hub_and_satellites;
  LevelScript& script = level_root(root, 88);
  make_wheel(script, root, main_hub_and_eight_satellites, {0, 1.5}, 0.9,
             {.radius = 1.3, .first_deg = 0, .width = 0.6, .bombs = {1, 4, 6}});
}
