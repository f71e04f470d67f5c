// A hub bar about (0, 1.6) with a bomb at each end and three satellite bars around it, two
// above at the sides and one below, each with two fruits.
#include "content/levels/101-200/hub_layouts.h"
#include "content/levels/parts.h"

void build_Level_259(engine::GameObject& root) {
  make_hub_with_satellites(level_root(root, 259), root, "moverMain", {"mover1", "mover2", "mover3"});
}
