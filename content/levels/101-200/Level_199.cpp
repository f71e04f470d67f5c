// A spinner bar about (0, 2.2) with fruits and a bomb; below it two arms turning together, one
// with fruits, one with a bomb at an end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_199(engine::GameObject& root) {
  LevelScript& script = level_root(root, 199);
  engine::GameObject& mover0 = make_bar(root, "mover0", {0, 2.2}, 3.2, {-1.4, -0.8, 1.4}, {0.8});
  engine::GameObject& mover2 = make_bar(root, "mover2", {-1.0, 0.3}, 1.4, {-0.55, 0.55});
  engine::GameObject& mover4 = make_bar(root, "mover4", {1.0, 0.3}, 1.4, {0.55}, {-0.55});
  set_reference(script, "mover0", mover0);
  set_reference(script, "mover2", mover2);
  set_reference(script, "mover4", mover4);
}
