// The bars of Level 16.
#include "content/levels/001-100/Level_16.h"
#include "content/levels/parts.h"

void build_Level_134(engine::GameObject& root) { make_Level_16_bars(root, level_root(root, 134)); }
