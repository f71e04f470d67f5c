// A row of four bars at the height 1.6, each with a fruit at one end; the second and the fourth
// carry a bomb at their other end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_59(engine::GameObject& root) {
  LevelScript& script = level_root(root, 59);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.35, 1.6}, 0.8, {-0.3, 0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-0.45, 1.6}, 0.8, {0.3}, {-0.3}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0.45, 1.6}, 0.8, {-0.3, 0.3}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.35, 1.6}, 0.8, {-0.3}, {0.3}));
}
