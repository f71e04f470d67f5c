// Level 241 (hub and satellites, a shape of its own): a hub bar about (0, 1.6) with a bomb at each
// end, and four satellites on the corners of the rectangle x = +-1.2, y = 0.4 and 2.8, each a short
// bar carrying a fruit.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"

void build_Level_241(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_with_satellites(level_root(root, 241), root, main_hub_and_four_satellites);
}
