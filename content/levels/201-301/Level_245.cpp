// Level 245 (spinner and arms, flipping arms): a spinner bar about (0, 2.2) with fruits at its ends,
// and four short arms below it in a row at y = 0.6, each with a fruit at one end; the second and
// third arms carry bombs.
#include "content/levels/spinner_and_arms.h"

void build_Level_245(engine::GameObject& root) {
  spinner_and_arms::make_flipping_arms(root, level_root(root, 245));
}
