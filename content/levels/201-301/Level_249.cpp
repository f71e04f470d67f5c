// The objects of Level_203.
#include "content/levels/201-301/Level_203.h"
#include "content/levels/parts.h"

void build_Level_249(engine::GameObject& root) { make_Level_203_objects(root, level_root(root, 249)); }
