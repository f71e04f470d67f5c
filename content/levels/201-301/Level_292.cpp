// Three bars stacked about x = 0 at y = 3, 1.6 and 0.2, with fruits at their ends; the middle one
// carries a bomb.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_292(engine::GameObject& root) {
  LevelScript& script = level_root(root, 292);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 3}, 2.2, {-0.9, 0.9}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 1.6}, 2.2, {-0.9, 0.9}, {0}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, 0.2}, 2.2, {-0.9, 0.9}));
}
