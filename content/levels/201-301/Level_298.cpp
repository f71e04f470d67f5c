// Level 298 (rotors, a shape of its own): a centre bar `mover0` at (0, 1.6) with a bomb at each
// end, and four short bars on the corners of the rectangle x = +-1.2, y = 0.4 and 2.8, each with a
// fruit at its ends.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_298(engine::GameObject& root) {
  LevelScript& script = level_root(root, 298);
  set_reference(script, "mover0", make_bar(root, "mover0", {0, 1.6}, 1.2, {}, {-0.5, 0.5}));
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.2, 2.8}, 0.8, {-0.3, 0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1.2, 2.8}, 0.8, {-0.3, 0.3}));
  set_reference(script, "mover3", make_bar(root, "mover3", {1.2, 0.4}, 0.8, {-0.3, 0.3}));
  set_reference(script, "mover4", make_bar(root, "mover4", {-1.2, 0.4}, 0.8, {-0.3, 0.3}));
}
