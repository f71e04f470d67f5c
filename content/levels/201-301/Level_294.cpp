// A centre bar and two rings of walkers on the squares about (0, 1.75).
#include "content/levels/parts.h"
#include "content/levels/walkers.h"

void build_Level_294(engine::GameObject& root) { make_grid_walkers(root, level_root(root, 294)); }
