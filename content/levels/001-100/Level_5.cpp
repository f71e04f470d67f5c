// A stack of three trays on x = 0, a bomb on the middle one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_5(engine::GameObject& root) {
  LevelScript& script = level_root(root, 5);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.9}, 1.2, {-0.35, 0.35}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 2.8}, 1.2, {0.35}, {-0.35}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, 3.7}, 1.2, {-0.35, 0.35}));
}
