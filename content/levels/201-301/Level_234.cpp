// Level 234 (sliders, bouncing shuttles): two shuttles with fruits on them and above them, and the
// two bombs closed together.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_234(engine::GameObject& root) {
  sliders::make_bouncing_shuttles(root, level_root(root, 234));
}
