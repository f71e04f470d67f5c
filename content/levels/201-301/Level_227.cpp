// Level 227 (turn and slide, crossing rows and bomb walkers): three short sliders carrying fruit on
// the rows y = 3.2, 1.45 and -0.3, where each cycle leaves them (left, right, left), and two bombs
// on the side columns where theirs ends.
#include "content/levels/turn_and_slide.h"

void build_Level_227(engine::GameObject& root) {
  using namespace turn_and_slide;
  LevelScript& script = level_root(root, 227);
  make_bars(root, script, three_rows, rows_outer_left,
            {{0.9, {-0.3, 0.3}}, {0.9, {-0.3, 0.3}}, {0.9, {0.3}}});
  make_bombs(root, script, bomb_walkers, bomb_walk.back());
}
