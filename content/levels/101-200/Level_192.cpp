// Level 192 (turn and slide, rows slide and spin): three sliding bars at the heights 3.2, 1.45 and
// -0.3: fruits on the outer ones, a bomb and a fruit on the middle one.
#include "content/levels/turn_and_slide.h"

void build_Level_192(engine::GameObject& root) {
  using namespace turn_and_slide;
  make_bars(root, level_root(root, 192), rows_slide_and_spin_references, rows_outer_left,
            {{1.0, {0}}, {1.0, {-0.3}, {0.3}}, {1.0, {-0.3, 0.3}}});
}
