// The objects of Level_240.
#include "content/levels/201-301/Level_240.h"
#include "content/levels/parts.h"

void build_Level_286(engine::GameObject& root) { make_Level_240_objects(root, level_root(root, 286)); }
