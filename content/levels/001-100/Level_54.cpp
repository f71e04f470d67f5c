// Four bars on the corners of the diamond E (1.9, 1.6), S (0, -0.3), W (-1.9, 1.6), N (0, 3.5),
// where both pairs end their cycle (mover1 N, mover2 E, mover3 S, mover4 W); two carry a bomb.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_54(engine::GameObject& root) {
  LevelScript& script = level_root(root, 54);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 3.5}, 1.0, {-0.3, 0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1.9, 1.6}, 1.0, {0.35}, {-0.35}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, -0.3}, 1.0, {-0.3, 0.3}));
  set_reference(script, "mover4", make_bar(root, "mover4", {-1.9, 1.6}, 1.0, {-0.35}, {0.35}));
}
