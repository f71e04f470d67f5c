// Two bars side by side at y = 1.8, each with fruits at its ends and a bomb on the left one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_247(engine::GameObject& root) {
  LevelScript& script = level_root(root, 247);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1, 1.8}, 1.8, {-0.75, 0.75}, {0}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1, 1.8}, 1.8, {-0.75, 0.75}));
}
