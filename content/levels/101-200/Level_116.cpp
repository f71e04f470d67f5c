// Level 116 (turn and slide, rows slide and spin): three bars at the heights 3.2, 1.45 and -0.3,
// the middle one opposite the others; fruits on the top and bottom bars, the middle one with a
// fruit between two bombs.
#include "content/levels/turn_and_slide.h"

void build_Level_116(engine::GameObject& root) {
  using namespace turn_and_slide;
  make_bars(root, level_root(root, 116), rows_slide_and_spin_references, rows_outer_left,
            {{1.2, {-0.45, 0.45}}, {1.4, {0}, {-0.62, 0.62}}, {1.2, {-0.45, 0.45}}});
}
