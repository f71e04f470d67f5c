// One bar about (0, 1.6) with fruits towards its ends and a bomb between them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_221(engine::GameObject& root) {
  LevelScript& script = level_root(root, 221);
  set_reference(script, "mover", make_bar(root, "mover", {0, 1.6}, 3.2, {-1.4, -0.7, 1.4}, {0.5}));
}
