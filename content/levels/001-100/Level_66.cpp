// Level 66 (turn and slide, outer and middle rows): three bars at the heights 3.2, 1.45 and -0.3,
// on the sides where the cycle leaves them (mover1 and mover3 left, mover2 right); the top and
// bottom ones carry a bomb.
#include "content/levels/turn_and_slide.h"

void build_Level_66(engine::GameObject& root) {
  using namespace turn_and_slide;
  make_bars(root, level_root(root, 66), outer_and_middle_rows_references, rows_outer_left,
            {{1.2, {0.4}, {-0.4}}, {1.2, {-0.4, 0.4}}, {1.2, {-0.4}, {0.4}}});
}
