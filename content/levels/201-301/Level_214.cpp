// The spinner and companions of Level 174.
#include "content/levels/101-200/Level_174.h"
#include "content/levels/parts.h"

void build_Level_214(engine::GameObject& root) { make_Level_174_objects(root, level_root(root, 214)); }
