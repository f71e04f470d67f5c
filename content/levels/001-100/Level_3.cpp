// Level 3 (spinner and arms, a shape of its own): a spinner bar about (0, 1.75) and four arms at the corners
// of the field, 1.35 to either side of the middle.
#include "content/levels/spinner_and_arms.h"

void build_Level_3(engine::GameObject& root) {
  using namespace spinner_and_arms;
  make_spinner_and_corner_arms(root, level_root(root, 3), spinner0_and_four_arms, 1.35f);
}
