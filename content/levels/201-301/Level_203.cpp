// Level 203 (layout morph, square hops): two crossed hubs, four fruits on the square's mirror image
// and a bar below them.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_203(engine::GameObject& root) {
  layout_morph::make_square_hops_crossed_hubs(root, level_root(root, 203));
}
