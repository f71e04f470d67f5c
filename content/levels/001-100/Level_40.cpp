// Level 40 (layout morph, ring trade): two crossed hubs inside a diamond of blackberries and a
// square of plums; the bombs at the ends of the long blackberry bar.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_40(engine::GameObject& root) {
  using namespace layout_morph;
  make_ring_trade_crossed_hubs(root, level_root(root, 40), blackberries_small);
}
