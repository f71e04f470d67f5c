// Level 5's stack on wider shelves: fruits on each, a bomb in the middle of the middle one, the
// top fruit off its line of fire.
#include "content/levels/001-100/Level_5.h"
#include "content/levels/parts.h"

void build_Level_128(engine::GameObject& root) {
  make_Level_5_stack(root, level_root(root, 128), {{1.4, {-0.4, 0.4}}, {1.4, {-0.5}, {0}}, {1.4, {0.5}}});
}
