// Level 194 (hub and satellites, a shape of its own): a hub bar about (0, 1.8) with a fruit at each
// end and a bomb on its pivot; four rocking satellites in the corners.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_194(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_bars(root, level_root(root, 194), main_hub_and_four_satellites,
            {{0, 1.8}, {-1.4, 3.2}, {1.4, 3.2}, {-1.4, 0.4}, {1.4, 0.4}},
            {{1.8, {-0.75, 0.75}, {0}},
             {0.9, {-0.3, 0.3}},
             {0.9, {0.3}, {-0.3}},
             {0.9, {-0.3, 0.3}},
             {0.9, {-0.3}, {0.3}}});
}
