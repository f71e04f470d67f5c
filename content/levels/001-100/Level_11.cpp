// The spinner and arms, the arms 1.3 to either side of the middle.
#include "content/levels/001-100/Level_3.h"
#include "content/levels/parts.h"

void build_Level_11(engine::GameObject& root) { make_spinner_and_arms(root, level_root(root, 11), "mover", 1.3f); }
