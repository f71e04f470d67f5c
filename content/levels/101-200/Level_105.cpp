// Level 105 (hub and satellites, pairs each way and hub): a hub about (0, 1.6) with a fruit at each
// end and a bomb at its pivot; four satellites at the corners around it, two with fruits and two
// with a fruit and a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_105(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_bars(
      root, level_root(root, 105), pairs_each_way_and_hub_references,
      {{0, 1.6}, {-1.4, 3.0}, {1.4, 3.0}, {1.4, 0.2}, {-1.4, 0.2}},
      {{1.6, {-0.65, 0.65}, {0}}, {0.8, {0}}, {0.8, {0.25}, {-0.25}}, {0.8, {0}}, {0.8, {-0.25}, {0.25}}});
}
