// Level 272 (sliders, bouncing shuttles): the objects of Level 234.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_272(engine::GameObject& root) {
  sliders::make_bouncing_shuttles(root, level_root(root, 272));
}
