// Level 93 (hub and satellites, a shape of its own): a hub about (0, 1.5) with a bomb between two
// fruits and four satellites at the corners of a square about it, two with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_93(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 93), root, main_hub_and_four_satellites, {0, 1.5},
                          {1.2, {-0.45, 0.45}, {0}}, {.radius = 1.45, .first_deg = 45, .bombs = {0, 3}});
}
