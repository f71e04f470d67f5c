// Level 236 (layout morph, cross jumps): a hub bar about (0, 1.775) with a fruit at each end, four
// fruits on the outer cross around it (where the cycle's last step leaves them) and four bombs on
// the small cross between them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/layout_morph.h"

void build_Level_236(engine::GameObject& root) {
  using namespace layout_morph;
  LevelScript& script = level_root(root, 236);
  const std::vector<std::string>& names = cross_jumps_references.list;
  set_reference(script, names[0].c_str(), make_bar(root, names[0], {0, 1.775}, 1.3, {-0.5, 0.5}));
  // A fruit and a bomb in turn: the fruits draw their sway in this order.
  for (std::size_t k = 0; k < 4; ++k) {
    make_fruits(root, script, cross_fruits.list[k], {fruits_low_cross[k]});
    make_bombs(root, script, cross_bombs.list[k], {bombs_cross[k]});
  }
}
