// A spinner bar about (0, 2.4) with fruits and a bomb, and two arms below it at either side,
// each with a fruit at both ends.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_265(engine::GameObject& root) {
  LevelScript& script = level_root(root, 265);
  set_reference(script, "mover0", make_bar(root, "mover0", {0, 2.4}, 3.2, {-1.4, 1.4}, {0}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-1, 0.7}, 1.4, {-0.55, 0.55}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1, 0.7}, 1.4, {-0.55, 0.55}));
}
