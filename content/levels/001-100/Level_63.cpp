// A centre bar at (0, 1.8), the middle of the rectangle x = +-1.85, y = -0.05 to 3.65, with a fruit
// at each end and a bomb between; four walkers with fruits on its corners where the cycle leaves
// them (mover2 NW, mover3 NE, mover4 SE, mover5 SW).
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_63(engine::GameObject& root) {
  LevelScript& script = level_root(root, 63);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.8}, 2.2, {-0.95, 0.95}, {0}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-1.85, 3.65}, 0.8, {0}));
  set_reference(script, "mover3", make_bar(root, "mover3", {1.85, 3.65}, 0.8, {0}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.85, -0.05}, 0.8, {0}));
  set_reference(script, "mover5", make_bar(root, "mover5", {-1.85, -0.05}, 0.8, {0}));
}
