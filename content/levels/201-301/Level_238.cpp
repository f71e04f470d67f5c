// The hub and satellites of Level 147 in mirror: the satellites' fruits on the right.
#include "content/levels/101-200/Level_147.h"
#include "content/levels/parts.h"

void build_Level_238(engine::GameObject& root) { make_Level_147_objects(root, level_root(root, 238), 1); }
