// Level 57 (layout morph, square hops): the objects of Level 6.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"

void build_Level_57(engine::GameObject& root) {
  layout_morph::make_square_hops_short_hub(root, level_root(root, 57));
}
