// Level 107 (corner walkers, on the grid's two squares): a centre bar about (0, 1.75) with a fruit
// at each end; fruits walking the outer square from NW, NE, SE and SW, and on the inner square two
// fruits and two bombs from sw, nw, ne and se.
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_107(engine::GameObject& root) {
  using namespace corner_walkers;
  using namespace inner_square;
  using enum Target;
  LevelScript& script = level_root(root, 107);
  make_bars(root, script, nine_routine_grid_references.list[0], {{0, 1.75}}, {{1.2, {-0.45, 0.45}}});
  make_fruits(root, script, grid_outer_walkers, outer_square::end);
  make_targets(root, script, grid_inner_walkers, {sw, nw, ne, se}, {bomb, fruit, bomb, fruit});
}
