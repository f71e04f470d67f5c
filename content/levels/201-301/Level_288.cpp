// Level 288 (hub and satellites, a shape of its own): a hub bar about (0, 1.4) with a fruit at one
// end and a bomb at the other, and three satellite bars around it, two above and one below, each
// with fruits at its ends.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_288(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_bars(root, level_root(root, 288), hub0_and_three_satellites,
            {{0, 1.4}, {-1.4, 3.0}, {1.4, 3.0}, {0, -0.4}},
            {{1.6, {-0.65}, {0.65}}, {1.0, {-0.4, 0.4}}, {1.0, {-0.4, 0.4}}, {1.0, {-0.4, 0.4}}});
}
