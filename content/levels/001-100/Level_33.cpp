// Level 33 (hub and satellites, satellites then slower hub): a hub about (0, 1.5) with a bomb
// between two fruits and three satellites about it, one of them with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_33(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 33), root, satellites_then_slower_hub_references, {0, 1.5},
                          {1.1, {-0.4, 0.4}, {0}}, {.radius = 1.35, .first_deg = -90, .bombs = {2}});
}
