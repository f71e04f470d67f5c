// The rockers of Level 56, a little higher.
#include "content/levels/001-100/Level_56.h"
#include "content/levels/parts.h"

void build_Level_99(engine::GameObject& root) { make_Level_56_rockers(root, level_root(root, 99), 1.9f); }
