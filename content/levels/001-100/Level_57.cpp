// The objects of Level 6.
#include "content/levels/001-100/Level_6.h"
#include "content/levels/parts.h"

void build_Level_57(engine::GameObject& root) { make_Level_6_objects(root, level_root(root, 57)); }
