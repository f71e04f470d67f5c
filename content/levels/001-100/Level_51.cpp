// One bar about (0, 1.6): fruits at both ends and near them, a bomb at its middle.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_51(engine::GameObject& root) {
  LevelScript& script = level_root(root, 51);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.6}, 3.2, {-1.4, -0.8, 0.8, 1.4}, {0}));
}
