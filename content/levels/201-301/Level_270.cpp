// A stack of three bars on x = 0, at 1.9, 2.8 and 3.7 (where the rise leaves them), each with a
// fruit, the middle one with a bomb beside it.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_270(engine::GameObject& root) {
  LevelScript& script = level_root(root, 270);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.9}, 1.4, {-0.4, 0.4}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 2.8}, 1.4, {-0.4}, {0.4}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, 3.7}, 1.4, {0.4}));
}
