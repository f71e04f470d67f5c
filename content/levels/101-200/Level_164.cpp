// A pair of bars side by side at y = 2.6 with fruits at their ends, and a third bar at (0, 0.8)
// carrying a fruit between two bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_164(engine::GameObject& root) {
  LevelScript& script = level_root(root, 164);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1, 2.6}, 1.7, {-0.7, 0.7}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1, 2.6}, 1.7, {-0.7, 0.7}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, 0.8}, 2.2, {0}, {-0.9, 0.9}));
}
