// Level 12 (hub and satellites, pairs then hub): a hub about (0, 1.5) with fruits beside a bomb and
// four satellites at the corners of a square about it, two of them with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_12(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 12), root, pairs_then_hub_references, {0, 1.5},
                          {1.2, {-0.45, 0.45}, {0}}, {.radius = 1.45, .first_deg = 135, .bombs = {1, 3}});
}
