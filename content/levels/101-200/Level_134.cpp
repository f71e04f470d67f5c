// Level 134 (rotors, flip and kick): three bars turning together at the heights 3, 1.6 and 0.2;
// bombs at the ends of the middle one, the top fruits near the middle of theirs, off the bombs'
// line of fire.
#include "content/levels/rotors.h"

void build_Level_134(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 134), flip_and_kick_references, stack_of_three,
            {{2.6, {-0.35, 0.35}}, {2.6, {0}, {-1.1, 1.1}}, {2.6, {-1.1, 1.1}}});
}
