// Level 39 (hub and satellites, a shape of its own): a hub about (0, 1.5) with two fruits and a
// bomb and three satellites about it, two of them with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_39(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 39), root, main_hub_and_three_satellites, {0, 1.5},
                          {1.1, {-0.4, 0.4}, {0}}, {.radius = 1.4, .first_deg = 90, .bombs = {0, 2}});
}
