// Three bars at the heights 3.2, 1.45 and -0.3, on the sides where the cycle leaves them (mover1 and
// mover3 left, mover2 right); each carries two fruits, the middle one a bomb between them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_87(engine::GameObject& root) {
  LevelScript& script = level_root(root, 87);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.5, 3.2}, 1.2, {-0.4, 0.4}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1.5, 1.45}, 1.4, {-0.5, 0.5}, {0}));
  set_reference(script, "mover3", make_bar(root, "mover3", {-1.5, -0.3}, 1.2, {-0.4, 0.4}));
}
