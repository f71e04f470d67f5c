// Level 223 (spinner and arms, alternating arm pairs): a spinner bar about (0, 2.4) with fruits at
// its ends and a bomb at its middle, and two pairs of arms in a row at y = 0.7: `mover1` and
// `mover4` outside, `mover2` and `mover3` inside.
#include "content/levels/spinner_and_arms.h"

void build_Level_223(engine::GameObject& root) {
  spinner_and_arms::make_alternating_arm_pairs(root, level_root(root, 223));
}
