// Level 11 (spinner and arms, half-turn arms): a spinner bar about (0, 1.75) and four arms at the corners
// of the field, 1.3 to either side of the middle.
#include "content/levels/spinner_and_arms.h"

void build_Level_11(engine::GameObject& root) {
  using namespace spinner_and_arms;
  make_spinner_and_corner_arms(root, level_root(root, 11), half_turn_arms_references, 1.3f);
}
