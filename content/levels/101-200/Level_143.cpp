// Four walkers on the corners of the square x = +-1.4, y = 0.2 and 3, in layout B: bars with a
// fruit at each end at the top, a fruit and a bomb bar at the bottom.
#include "content/levels/parts.h"
#include "content/levels/walkers.h"

void build_Level_143(engine::GameObject& root) { make_square_walkers(root, level_root(root, 143)); }
