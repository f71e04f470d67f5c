// Level 36 (hub and satellites, a shape of its own): a long hub about (0, 1.6) with a satellite at
// each end; the hub carries a bomb at its middle, each satellite a fruit and one a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_36(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 36), root, main_hub_and_two_satellites, {0, 1.6},
                          {1.8, {-0.5, 0.5}, {0}},
                          {.radius = 1.25, .first_deg = 0, .width = 0.9, .bombs = {1}});
}
