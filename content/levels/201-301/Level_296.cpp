// The objects of Level_226.
#include "content/levels/201-301/Level_226.h"
#include "content/levels/parts.h"

void build_Level_296(engine::GameObject& root) { make_Level_226_objects(root, level_root(root, 296)); }
