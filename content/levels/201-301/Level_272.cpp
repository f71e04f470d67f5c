// The objects of Level_234.
#include "content/levels/201-301/Level_234.h"
#include "content/levels/parts.h"

void build_Level_272(engine::GameObject& root) { make_Level_234_objects(root, level_root(root, 272)); }
