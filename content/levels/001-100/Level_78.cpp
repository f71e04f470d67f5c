// The shuttles of Level 48.
#include "content/levels/001-100/Level_48.h"
#include "content/levels/parts.h"

void build_Level_78(engine::GameObject& root) { make_Level_48_shuttles(root, level_root(root, 78)); }
