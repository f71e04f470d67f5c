// A hub bar about (0, 1.6) with a bomb at each end, and four satellites on the corners of the
// rectangle x = +-1.2, y = 0.4 and 2.8, each a short bar carrying a fruit.
#include "content/levels/101-200/hub_layouts.h"
#include "content/levels/parts.h"

void build_Level_213(engine::GameObject& root) {
  make_hub_with_satellites(level_root(root, 213), root, "mover0", {"mover1", "mover2", "mover3", "mover4"});
}
