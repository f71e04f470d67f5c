// Level 120 (hub and satellites, a shape of its own): a hub about (0, 1.8) with bombs, and three
// satellite bars in a row below it with fruits.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_120(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_bars(root, level_root(root, 120), main_hub_and_three_satellites,
            {{0, 2.6}, {-1.3, 0.7}, {0, 0.7}, {1.3, 0.7}},
            {{2.2, {0}, {-0.9, 0.9}}, {1.0, {-0.35, 0.35}}, {1.0, {0.35}, {-0.35}}, {1.0, {-0.35, 0.35}}});
}
