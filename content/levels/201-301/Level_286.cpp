// Level 286 (corner walkers, mirror-pair walk): the walkers of Level 240.
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_286(engine::GameObject& root) {
  corner_walkers::make_mirror_pair_walkers(root, level_root(root, 286));
}
