// Level 284 (layout morph, square hops): the objects of Level 203.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_284(engine::GameObject& root) {
  layout_morph::make_square_hops_crossed_hubs(root, level_root(root, 284));
}
