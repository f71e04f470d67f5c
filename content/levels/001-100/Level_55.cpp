// Level 55 (hub and satellites, pairs then hub): a hub about (0, 1.6) with a bomb at each end and
// fruits between, four satellites at the corners of a square about it, one with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_55(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 55), root, pairs_then_hub_references, {0, 1.6},
                          {1.4, {-0.2, 0.2}, {-0.6, 0.6}}, {.radius = 1.5, .first_deg = 45, .bombs = {2}});
}
