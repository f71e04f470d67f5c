// Level 122 (hub and satellites, pairs then hub): a hub about (0, 1.7) carrying two fruits and a
// bomb, and four satellites at the corners of a square round it.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_122(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_bars(root, level_root(root, 122), pairs_then_hub_references,
            {{0, 1.7}, {-1.35, 3.0}, {1.35, 3.0}, {-1.35, 0.4}, {1.35, 0.4}},
            {{1.4, {-0.55, 0.55}, {0}}, {0.9, {0}, {0.35}}, {0.9, {0}}, {0.9, {0}}, {0.9, {0}, {-0.35}}});
}
