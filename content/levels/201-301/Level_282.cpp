// Level 282 (sliders, shuttles and bomb arms): the objects of Level 222.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_282(engine::GameObject& root) {
  sliders::make_shuttles_and_bomb_arms(root, level_root(root, 282));
}
