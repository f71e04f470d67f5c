// The objects of Level_222.
#include "content/levels/201-301/Level_222.h"
#include "content/levels/parts.h"

void build_Level_282(engine::GameObject& root) { make_Level_222_objects(root, level_root(root, 282)); }
