// Level 48 (sliders, shuttles): two shuttles on the line y = 0 at x = 0 and 3.6.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_48(engine::GameObject& root) { sliders::make_shuttles(root, level_root(root, 48)); }
