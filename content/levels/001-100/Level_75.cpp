// Level 75 (hub and satellites, pairs then hub): a hub about (0, 1.4) with fruits at its ends and a
// bomb at its middle, four satellites in a diamond about it, two with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_75(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 75), root, pairs_then_hub_references, {0, 1.4},
                          {1.3, {-0.5, 0.5}, {0}}, {.radius = 1.5, .first_deg = 90, .bombs = {1, 3}});
}
