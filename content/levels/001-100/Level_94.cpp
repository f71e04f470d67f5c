// Level 94 (hub and satellites, hub and wave): a hub about (0, 1.4) with a bomb at each end and
// fruits between, three satellites about it, one of them with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_94(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 94), root, hub_and_wave_references, {0, 1.4},
                          {1.3, {-0.2, 0.2}, {-0.55, 0.55}}, {.radius = 1.4, .first_deg = -90, .bombs = {2}});
}
