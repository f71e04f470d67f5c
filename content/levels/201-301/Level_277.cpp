// One long bar about (0, 1.6) with fruits along it and a bomb among them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_277(engine::GameObject& root) {
  LevelScript& script = level_root(root, 277);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.6}, 3.2, {-1.4, -0.8, 1.4}, {0.5}));
}
