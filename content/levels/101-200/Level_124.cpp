// Level 124 (sliders, wave column): a column of seven on the left, from 3.7 down to -1.2: fruits,
// with bombs third and sixth.
#include "content/levels/parts.h"
#include "levels/families/sliders.h"

void build_Level_124(engine::GameObject& root) {
  using namespace sliders;
  using enum Target;
  make_targets(root, level_root(root, 124), wave_column_references, wave_column_left,
               {fruit, fruit, bomb, fruit, fruit, bomb, fruit});
}
