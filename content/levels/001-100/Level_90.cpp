// The objects of Level 7, the upper row a little lower.
#include "content/levels/001-100/Level_7.h"
#include "content/levels/parts.h"

void build_Level_90(engine::GameObject& root) { make_Level_7_objects(root, level_root(root, 90), 2.8f); }
