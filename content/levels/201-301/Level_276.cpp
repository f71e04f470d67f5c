// The objects of Level_212.
#include "content/levels/201-301/Level_212.h"
#include "content/levels/parts.h"

void build_Level_276(engine::GameObject& root) { make_Level_212_objects(root, level_root(root, 276)); }
