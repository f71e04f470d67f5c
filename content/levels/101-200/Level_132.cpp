// A hub bar about (0, 1.6) with a bomb at each end and three satellite bars around it, two
// above at the sides and one below, each with two fruits.
#include "content/levels/101-200/hub_layouts.h"
#include "content/levels/parts.h"

void build_Level_132(engine::GameObject& root) {
  LevelScript& script = level_root(root, 132);
  make_hub_with_satellites(script, root, "mover0", {"mover1", "mover2", "mover3"});
}
