// Level 14 (hub and satellites, hub and wave): a hub about (0, 1.6) with a bomb between two fruits
// and three satellites about it, one of them with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_14(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 14), root, hub_and_wave_references, {0, 1.6},
                          {1.1, {-0.4, 0.4}, {0}}, {.radius = 1.35, .first_deg = 90, .bombs = {1}});
}
