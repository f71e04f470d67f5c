// Level 211 (sliders, wave column): a column of seven short bars on the left, where the cycle's
// second step leaves them.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_211(engine::GameObject& root) { sliders::make_wave_column(root, level_root(root, 211)); }
