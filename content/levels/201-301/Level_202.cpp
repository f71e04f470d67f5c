// Four walkers on the corners of the square x = +-1.4, y = 0.2 and 3.
#include "content/levels/parts.h"
#include "content/levels/walkers.h"

void build_Level_202(engine::GameObject& root) { make_square_walkers(root, level_root(root, 202)); }
