// Level 246 (hub and satellites, a shape of its own): a hub bar about (0, 1.6) with a bomb at each
// end and three satellite bars around it, two above at the sides and one below, each with two
// fruits.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"

void build_Level_246(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_with_satellites(level_root(root, 246), root, main_hub_and_three_satellites);
}
