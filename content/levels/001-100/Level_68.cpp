// The spinner and arms, the arms 1.4 to either side of the middle.
#include "content/levels/001-100/Level_3.h"
#include "content/levels/parts.h"

void build_Level_68(engine::GameObject& root) { make_spinner_and_arms(root, level_root(root, 68), "mover", 1.4f); }
