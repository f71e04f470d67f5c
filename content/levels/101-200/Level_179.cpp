// The hub and satellites of Level 147.
#include "content/levels/101-200/Level_147.h"
#include "content/levels/parts.h"

void build_Level_179(engine::GameObject& root) { make_Level_147_objects(root, level_root(root, 179), -1); }
