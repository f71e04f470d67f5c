// Level 7 (layout morph, octagon swaps): a hub with fruits on a cross and eight movers on a small
// ring about it that jump out to a wider ring, or its opposite, and back.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_7(engine::GameObject& root) {
  layout_morph::make_octagon_hub_and_ring(root, level_root(root, 7), 0.85f);
}
