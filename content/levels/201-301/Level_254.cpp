// A spinner bar about (0, 2.4) with fruits at its ends, and four arms in a row at y = 0.7, the
// outer two with fruits, the inner two with a fruit and a bomb.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_254(engine::GameObject& root) {
  LevelScript& script = level_root(root, 254);
  set_reference(script, "mover0", make_bar(root, "mover0", {0, 2.4}, 3.2, {-1.4, 1.4}));
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.65, 0.7}, 0.9, {-0.3, 0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-0.55, 0.7}, 0.9, {-0.3}, {0.3}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0.55, 0.7}, 0.9, {0.3}, {-0.3}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.65, 0.7}, 0.9, {-0.3, 0.3}));
}
