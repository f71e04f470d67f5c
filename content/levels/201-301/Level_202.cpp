// Level 202 (corner walkers, turning walk): the walkers of Level 143.
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_202(engine::GameObject& root) {
  corner_walkers::make_turning_walkers(root, level_root(root, 202));
}
