// Level 280 (sliders, wave column): the objects of Level 211.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_280(engine::GameObject& root) { sliders::make_wave_column(root, level_root(root, 280)); }
