// Level 78 (sliders, shuttles): the shuttles of Level 48.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_78(engine::GameObject& root) { sliders::make_shuttles(root, level_root(root, 78)); }
