// Level 235 (turn and slide, a shape of its own with a bobber): a turning hub bar of fruit at (0,
// 2.3), a crown bar with fruits bobbing above the bombs, and the two bombs closed together on the
// row y = -0.55.
#include "content/levels/turn_and_slide.h"

void build_Level_235(engine::GameObject& root) {
  using namespace turn_and_slide;
  LevelScript& script = level_root(root, 235);
  make_bars(root, script, {"moverCrown", "moverBombMain"}, {Level_235_crown_high, {0, 2.3}},
            {{1.6, {-0.6, 0.6}}, {2.6, {-1.1, 1.1}, {0}}});
  make_bombs(root, script, {"moverBomb1", "moverBomb2"}, Level_235_bombs_closed);
}
