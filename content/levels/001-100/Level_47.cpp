// Level 47 (hub and satellites, two against two): a hub about (0, 1.5) with fruits at its ends and
// a bomb at its middle, four satellites about it at the corners of a square, two with a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_47(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_and_satellites(level_root(root, 47), root, two_against_two_references, {0, 1.5},
                          {1.3, {-0.5, 0.5}, {0}}, {.radius = 1.5, .first_deg = 135, .bombs = {0, 3}});
}
