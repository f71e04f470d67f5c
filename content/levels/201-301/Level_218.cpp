// Level 218 (spinner and arms, quarter-turn arms): a spinner bar about (0, 2.4) with fruits at its
// ends, and four arms in a row at y = 0.7, the outer two with fruits, the inner two with a fruit and
// a bomb.
#include "content/levels/spinner_and_arms.h"

void build_Level_218(engine::GameObject& root) {
  spinner_and_arms::make_quarter_turn_arms(root, level_root(root, 218));
}
