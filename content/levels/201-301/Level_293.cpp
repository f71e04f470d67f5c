// The objects of Level_201.
#include "content/levels/201-301/Level_201.h"
#include "content/levels/parts.h"

void build_Level_293(engine::GameObject& root) { make_Level_201_objects(root, level_root(root, 293)); }
