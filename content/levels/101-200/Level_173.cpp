// Level 173 (corner walkers, nine-routine grid): a centre bar at (0, 1.75) with fruits at its
// ends; the outer ring holds three fruits and a bomb, the inner ring two fruits and two bombs, each
// walker on the corner it ends a cycle on.
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_173(engine::GameObject& root) {
  corner_walkers::make_grid_walkers(root, level_root(root, 173));
}
