// Level 97 (hub and satellites, half-turn pairs): a hub about (0, 1.5) with a bomb at its middle
// and four satellites about it in a diamond, two with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_97(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 97), root, half_turn_pairs_references, {0, 1.5},
                          {1.2, {-0.45, 0.45}, {0}}, {.radius = 1.45, .first_deg = 90, .bombs = {0, 2}});
}
