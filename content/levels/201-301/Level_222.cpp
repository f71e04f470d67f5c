// Level 222 (sliders, shuttles and bomb arms): two shuttles on the line y = 0 and two bomb arms
// high up at either side.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_222(engine::GameObject& root) {
  sliders::make_shuttles_and_bomb_arms(root, level_root(root, 222));
}
