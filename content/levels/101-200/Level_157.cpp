// Level 157 (layout morph, ring trade): two hubs at (0, 1.8): `moverBlackberry`, a short bar with a
// bomb at each end, and `moverPlum`, a plain pivot; the four blackberries stand on the small cross
// and the four plums on the corners of the wide rectangle of the first layout.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/layout_morph.h"

void build_Level_157(engine::GameObject& root) {
  using namespace layout_morph;
  LevelScript& script = level_root(root, 157);
  const std::vector<std::string>& names = ring_trade_references.list;
  set_reference(script, names[0].c_str(), make_bar(root, names[0], {0, 1.8}, 1.3, {}, {-0.55, 0.55}));
  set_reference(script, names[5].c_str(), make_group(root, names[5], {0, 1.8}));
  // A blackberry and a plum in turn: the fruits draw their sway in this order.
  for (std::size_t k = 0; k < 4; ++k) {
    make_fruits(root, script, blackberries.list[k], {blackberries_small[k]});
    make_fruits(root, script, plums.list[k], {plums_large[k]});
  }
}
