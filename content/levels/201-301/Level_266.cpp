// The objects of Level_231.
#include "content/levels/201-301/Level_231.h"
#include "content/levels/parts.h"

void build_Level_266(engine::GameObject& root) { make_Level_231_objects(root, level_root(root, 266)); }
