// One bar about (0, 1.6): fruits at its ends, a bomb at its middle.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_165(engine::GameObject& root) {
  LevelScript& script = level_root(root, 165);
  set_reference(script, "mover", make_bar(root, "mover", {0, 1.6}, 3.4, {-1.5, -0.9, 0.9, 1.5}, {0}));
}
