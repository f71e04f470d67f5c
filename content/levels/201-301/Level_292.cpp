// Level 292 (rotors, flip and kick): three bars stacked about x = 0 at y = 3, 1.6 and 0.2, with
// fruits at their ends; the middle one carries a bomb.
#include "content/levels/rotors.h"

void build_Level_292(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 292), flip_and_kick_references, stack_of_three,
            {{2.2, {-0.9, 0.9}}, {2.2, {-0.9, 0.9}, {0}}, {2.2, {-0.9, 0.9}}});
}
