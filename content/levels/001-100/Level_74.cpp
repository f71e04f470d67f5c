// Level 74 (corner walkers, nine-routine grid): a centre bar at (0, 1.75) with a bomb at each end;
// four outer walkers on the outer square and four inner ones on the inner square, where the cycle
// leaves them (mover2..mover5 on NW, NE, SE, SW; mover6..mover9 on nw, ne, se, sw).
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_74(engine::GameObject& root) {
  using namespace corner_walkers;
  using enum Target;
  LevelScript& script = level_root(root, 74);
  make_bars(root, script, nine_routine_grid_references.list[0], {{0, 1.75}}, {{1.4, {}, {-0.55, 0.55}}});
  make_walker_bars(root, script, grid_outer_walkers, outer_square::end, 0.7);
  make_targets(root, script, grid_inner_walkers, inner_square::end, {fruit, fruit, bomb, fruit});
}
