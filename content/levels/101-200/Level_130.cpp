// Level 130 (corner walkers, nine-routine grid): a centre cross about (0, 1.75) with a bomb on one
// arm; the outer walkers fruits from NW, NE, SE and SW, the inner walkers from nw, ne, se and sw,
// two of them bombs.
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_130(engine::GameObject& root) {
  using namespace corner_walkers;
  using enum Target;
  LevelScript& script = level_root(root, 130);
  make_bars(root, script, nine_routine_grid_references.list[0], {{0, 1.75}}, {{1.0, {-0.35}, {0.35}}});
  make_fruits(root, script, grid_outer_walkers, outer_square::end);
  make_targets(root, script, grid_inner_walkers, inner_square::end, {fruit, bomb, fruit, bomb});
}
