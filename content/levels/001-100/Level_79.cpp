// Level 79 (layout morph, ring trade): the objects of Level 40, the blackberries on this level's
// shifted diamond.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_79(engine::GameObject& root) {
  using namespace layout_morph;
  make_ring_trade_crossed_hubs(root, level_root(root, 79), blackberries_shifted_small);
}
