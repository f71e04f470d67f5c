// A row of four bars at the height 2.0, each with a fruit at one end; the first and the third carry
// a bomb at their other end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_83(engine::GameObject& root) {
  LevelScript& script = level_root(root, 83);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.35, 2.0}, 0.8, {0.3}, {-0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-0.45, 2.0}, 0.8, {-0.3, 0.3}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0.45, 2.0}, 0.8, {-0.3}, {0.3}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.35, 2.0}, 0.8, {-0.3, 0.3}));
}
