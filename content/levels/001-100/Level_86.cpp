// One long bar about (0, 1.6): two fruits at each end, bombs between them and the middle.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_86(engine::GameObject& root) {
  LevelScript& script = level_root(root, 86);
  set_reference(script, "mover", make_bar(root, "mover", {0, 1.6}, 3.4, {-1.5, -1.0, 1.0, 1.5}, {-0.4, 0.4}));
}
