// Level 159 (turn and slide, crossing rows): three bars on the rows y = 3.2, 1.45 and -0.3, at the
// sides where a cycle leaves them; fruits on the outer two, a fruit and a bomb on the middle one.
#include "content/levels/turn_and_slide.h"

void build_Level_159(engine::GameObject& root) {
  using namespace turn_and_slide;
  make_bars(root, level_root(root, 159), three_rows, rows_outer_left,
            {{1.0, {-0.35, 0.35}}, {1.0, {0.35}, {-0.35}}, {1.0, {-0.35, 0.35}}});
}
