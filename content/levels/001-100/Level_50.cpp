// Level 50 (hub and satellites, a shape of its own): a hub about (0, 1.5) with two fruits and a
// bomb and three satellites about it, one of them with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_50(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 50), root, main_hub_and_three_satellites, {0, 1.5},
                          {1.2, {-0.45, 0.45}, {0}}, {.radius = 1.4, .first_deg = 30, .bombs = {1}});
}
