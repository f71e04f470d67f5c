// Level 147 (hub and satellites, a shape of its own): a hub bar about (0, 1.6) with fruits at its
// ends, and two satellite bars above and below it, each with a fruit on the left and a bomb on the
// right.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"

void build_Level_147(engine::GameObject& root) {
  hub_and_satellites::make_hub_and_two_satellites(root, level_root(root, 147), -1);
}
