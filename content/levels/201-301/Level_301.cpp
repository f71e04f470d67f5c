// One long bar about (0, 1.6) with two fruits towards each end and a bomb at its middle.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_301(engine::GameObject& root) {
  LevelScript& script = level_root(root, 301);
  set_reference(script, "mover", make_bar(root, "mover", {0, 1.6}, 3.4, {-1.5, -0.8, 0.8, 1.5}, {0}));
}
