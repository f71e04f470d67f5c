// Level 201 (layout morph, ring trade): two hub bars crossing at (0, 1.8), each with a bomb at one
// end, and the eight fruits on the wide cross and the small rectangle.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_201(engine::GameObject& root) {
  layout_morph::make_ring_trade_bomb_hubs(root, level_root(root, 201));
}
