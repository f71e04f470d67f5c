// Level 61 (hub and satellites, a shape of its own): a hub about (0, 1.5) with fruits at its ends
// and a bomb at its middle, four satellites about it in a diamond, two with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_61(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 61), root, hub0_and_four_satellites, {0, 1.5},
                          {1.3, {-0.5, 0.5}, {0}}, {.radius = 1.45, .first_deg = 0, .bombs = {1, 3}});
}
