// Level 143 (corner walkers, turning walk): four walkers on the corners of the square x = +-1.4,
// y = 0.2 and 3, in layout B: bars with a fruit at each end at the top, a fruit and a bomb bar at
// the bottom.
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_143(engine::GameObject& root) {
  corner_walkers::make_turning_walkers(root, level_root(root, 143));
}
