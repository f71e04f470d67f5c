// Level 90 (layout morph, octagon swaps): the objects of Level 7 on a slightly smaller ring.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_90(engine::GameObject& root) {
  layout_morph::make_octagon_hub_and_ring(root, level_root(root, 90), 0.8f);
}
