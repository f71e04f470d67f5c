// Level 43 (spinner and arms, stepping arms): a spinner bar about (0, 1.75) and four arms at the corners
// of the field, 1.4 to either side of the middle.
#include "content/levels/spinner_and_arms.h"

void build_Level_43(engine::GameObject& root) {
  using namespace spinner_and_arms;
  make_spinner_and_corner_arms(root, level_root(root, 43), stepping_arms_references, 1.4f);
}
