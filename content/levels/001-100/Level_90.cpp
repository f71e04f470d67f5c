// The objects of Level 7 on a slightly smaller ring.
#include "content/levels/001-100/Level_7.h"
#include "content/levels/parts.h"

void build_Level_90(engine::GameObject& root) { make_Level_7_objects(root, level_root(root, 90), 0.8f); }
