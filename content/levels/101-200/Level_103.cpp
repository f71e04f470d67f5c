// Level 103 (hub and satellites, two against two): a hub bar about (0, 1.7) with bombs at its ends,
// and four satellite bars around it, each with a fruit.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_103(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_bars(root, level_root(root, 103), two_against_two_references,
            {{0, 1.7}, {-1.3, 2.9}, {1.3, 2.9}, {-1.3, 0.5}, {1.3, 0.5}},
            {{1.2, {}, {-0.5, 0.5}}, {0.9, {0.3}}, {0.9, {-0.3}}, {0.9, {0.3}}, {0.9, {-0.3}}});
}
