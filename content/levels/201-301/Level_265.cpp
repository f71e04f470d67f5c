// Level 265 (spinner and arms, following arms): a spinner bar about (0, 2.4) with fruits and a bomb,
// and two arms below it at either side, each with a fruit at both ends.
#include "content/levels/spinner_and_arms.h"

void build_Level_265(engine::GameObject& root) {
  spinner_and_arms::make_following_arms(root, level_root(root, 265));
}
