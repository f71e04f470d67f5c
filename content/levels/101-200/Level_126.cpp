// Level 126 (layout morph, octagon swaps): a hub about (0, 1.8) with a bomb at each end, and eight
// objects in two rows below and above the octagon, where they return after every block: six fruits
// and two bombs.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_126(engine::GameObject& root) {
  using namespace layout_morph;
  LevelScript& script = level_root(root, 126);
  const std::vector<std::string>& names = octagon_swaps_references.list;
  make_bars(root, script, names[0], {{0, 1.8}}, {{1.4, {}, {-0.6, 0.6}}});
  using enum Target;
  make_targets(root, script, octagon_eight,
               {{-1.5, 0}, {-0.5, 0}, {0.5, 0}, {1.5, 0}, {1.5, 3.6}, {0.5, 3.6}, {-0.5, 3.6}, {-1.5, 3.6}},
               {fruit, fruit, fruit, bomb, fruit, fruit, fruit, bomb});
}
