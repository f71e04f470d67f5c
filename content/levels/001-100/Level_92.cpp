// The spinner and arms, the arms 1.45 to either side of the middle.
#include "content/levels/001-100/Level_3.h"
#include "content/levels/parts.h"

void build_Level_92(engine::GameObject& root) { make_spinner_and_arms(root, level_root(root, 92), "mover0", 1.45f); }
