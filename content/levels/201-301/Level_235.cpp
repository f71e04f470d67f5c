// Level 235 (turn and slide, a shape of its own with a bobber): a turning hub bar of fruit at (0,
// 2.3), a crown bar with fruits bobbing above the bombs, and the two bombs closed together on the
// row y = -0.55.
#include <string>
#include <vector>

#include "content/levels/turn_and_slide.h"

void build_Level_235(engine::GameObject& root) {
  using namespace turn_and_slide;
  LevelScript& script = level_root(root, 235);
  const std::vector<std::string> names = script.definition().references().list;  // crown, hub, two bombs
  make_bars(root, script, {names.at(0), names.at(1)}, {Level_235_crown_high, {0, 2.3}},
            {{1.6, {-0.6, 0.6}}, {2.6, {-1.1, 1.1}, {0}}});
  make_bombs(root, script, {names.at(2), names.at(3)}, Level_235_bombs_closed);
}
