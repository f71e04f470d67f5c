// A centre bar at (0, 1.85), the middle of the rectangle x = +-1.85, y = 0 to 3.7, with bombs at its
// ends; four walkers with fruits on its corners where the cycle leaves them (mover2 NW, mover3 NE,
// mover4 SE, mover5 SW).
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_37(engine::GameObject& root) {
  LevelScript& script = level_root(root, 37);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.85}, 2.0, {0}, {-0.85, 0.85}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-1.85, 3.7}, 0.8, {0}));
  set_reference(script, "mover3", make_bar(root, "mover3", {1.85, 3.7}, 0.8, {0}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.85, 0}, 0.8, {0}));
  set_reference(script, "mover5", make_bar(root, "mover5", {-1.85, 0}, 0.8, {0}));
}
