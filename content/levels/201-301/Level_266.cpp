// Level 266 (sliders, side sweeps): the objects of Level 231.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_266(engine::GameObject& root) { sliders::make_side_sweepers(root, level_root(root, 266)); }
