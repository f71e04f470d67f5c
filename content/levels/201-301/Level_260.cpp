// Level 260 (layout morph, ring trade): the objects of Level 201.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_260(engine::GameObject& root) {
  layout_morph::make_ring_trade_bomb_hubs(root, level_root(root, 260));
}
