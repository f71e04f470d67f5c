// Level 188 (hub and satellites, half-turn pairs): a hub about (0, 1.8) with two bombs, and four
// satellite bars on a diamond round it, each with fruits at its ends.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_188(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_bars(root, level_root(root, 188), half_turn_pairs_references,
            {{0, 1.8}, {0, 3.3}, {1.45, 1.8}, {0, 0.3}, {-1.45, 1.8}},
            {{1.0, {}, {-0.4, 0.4}},
             {1.0, {-0.4, 0.4}},
             {1.0, {-0.4, 0.4}},
             {1.0, {-0.4, 0.4}},
             {1.0, {-0.4, 0.4}}});
}
