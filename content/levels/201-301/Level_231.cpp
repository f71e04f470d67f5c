// Level 231 (sliders, side sweeps): four bombs at the ends of their sweeps and two fruit pairs on
// the centre objects.
#include "content/levels/parts.h"
#include "content/levels/sliders.h"

void build_Level_231(engine::GameObject& root) { sliders::make_side_sweepers(root, level_root(root, 231)); }
