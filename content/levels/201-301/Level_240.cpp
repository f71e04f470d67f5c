// Level 240 (corner walkers, mirror-pair walk): four short bars on the diamond's corners as the
// cycle's last step leaves them; the first and third carry two fruits, the second and fourth a fruit
// and a bomb.
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_240(engine::GameObject& root) {
  corner_walkers::make_mirror_pair_walkers(root, level_root(root, 240));
}
