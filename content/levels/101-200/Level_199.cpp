// Level 199 (spinner and arms, a shape of its own): a spinner bar about (0, 2.2) with fruits and a
// bomb; below it two arms turning together, one with fruits, one with a bomb at an end.
#include "content/levels/spinner_and_arms.h"

void build_Level_199(engine::GameObject& root) {
  using namespace spinner_and_arms;
  make_spinner_and_two_arms(root, level_root(root, 199), spinner0_and_arms_2_and_4, 2.2,
                            {3.2, {-1.4, -0.8, 1.4}, {0.8}}, 0.3,
                            {{1.4, {-0.55, 0.55}}, {1.4, {0.55}, {-0.55}}});
}
