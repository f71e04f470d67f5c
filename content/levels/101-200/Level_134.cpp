// Three bars turning together at the heights 3, 1.6 and 0.2; bombs on the middle one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_134(engine::GameObject& root) {
  LevelScript& script = level_root(root, 134);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 3}, 2.6, {-1.1, 1.1}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 1.6}, 2.6, {0}, {-1.1, 1.1}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, 0.2}, 2.6, {-1.1, 1.1}));
}
