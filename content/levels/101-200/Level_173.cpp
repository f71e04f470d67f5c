// A centre bar at (0, 1.75) with fruits at its ends; the outer ring (x = +-1.85, y = -0.1 and 3.6)
// holds three fruits and a bomb, the inner ring (x = +-1.22, y = 0.53 and 2.97) two fruits and two
// bombs, each walker on the corner it ends a cycle on.
#include "content/levels/parts.h"
#include "content/levels/walkers.h"

void build_Level_173(engine::GameObject& root) { make_grid_walkers(root, level_root(root, 173)); }
