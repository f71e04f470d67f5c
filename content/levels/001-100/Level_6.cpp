// Level 6 (layout morph, square hops): four fruits on a circle of radius 1.118 about (0, 1.65) jump
// between layouts around a short hub with a bomb at one end; a bar with a bomb and a fruit turns
// half turns below them.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_6(engine::GameObject& root) {
  layout_morph::make_square_hops_short_hub(root, level_root(root, 6));
}
