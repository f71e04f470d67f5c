// Three bars at the heights 3.2, 1.45 and -0.3, the middle one opposite the others; fruits on the
// top and bottom bars, the middle one with a fruit between two bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_116(engine::GameObject& root) {
  LevelScript& script = level_root(root, 116);
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.5, 3.2}, 1.2, {-0.45, 0.45});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.5, 1.45}, 1.4, {0}, {-0.62, 0.62});
  engine::GameObject& mover3 = make_bar(root, "mover3", {-1.5, -0.3}, 1.2, {-0.45, 0.45});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
  set_reference(script, "mover3", mover3);
}
