// The objects of Level_211.
#include "content/levels/201-301/Level_211.h"
#include "content/levels/parts.h"

void build_Level_280(engine::GameObject& root) { make_Level_211_objects(root, level_root(root, 280)); }
