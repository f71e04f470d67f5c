// Level 230 (hub and satellites, hub and pairs in turn): a hub bar about (0, 1.6) with a bomb at
// each end, and four satellites on the corners of the rectangle x = +-1.2, y = 0.4 and 2.8, each a
// short bar carrying a fruit.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"

void build_Level_230(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_with_satellites(level_root(root, 230), root, hub_and_pairs_in_turn_references);
}
