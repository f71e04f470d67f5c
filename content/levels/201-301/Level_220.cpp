// One bar about (0, 1.6) with fruits towards its ends and a bomb between them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_220(engine::GameObject& root) {
  LevelScript& script = level_root(root, 220);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.6}, 3.2, {-1.4, 0.6, 1.4}, {-0.5}));
}
