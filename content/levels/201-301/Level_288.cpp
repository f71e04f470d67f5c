// Level 288 (hub and satellites, a shape of its own): a hub bar about (0, 1.4) with a fruit at one
// end and a bomb at the other, and three satellite bars around it, two above and one below, each
// with fruits at its ends.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_288(engine::GameObject& root) {
  LevelScript& script = level_root(root, 288);
  set_reference(script, "mover0", make_bar(root, "mover0", {0, 1.4}, 1.6, {-0.65}, {0.65}));
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.4, 3.0}, 1.0, {-0.4, 0.4}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1.4, 3.0}, 1.0, {-0.4, 0.4}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, -0.4}, 1.0, {-0.4, 0.4}));
}
