// Level 263 (corner walkers, nine-routine grid): the walkers of Level 173.
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_263(engine::GameObject& root) {
  corner_walkers::make_grid_walkers(root, level_root(root, 263));
}
