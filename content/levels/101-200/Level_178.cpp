// Two bars side by side at y = 1.8 with fruits at their ends; `mover4`, a bomb, slides on the line
// y = -1.1 under them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_178(engine::GameObject& root) {
  LevelScript& script = level_root(root, 178);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1, 1.8}, 1.8, {-0.75, 0.75}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1, 1.8}, 1.8, {-0.75, 0.75}));
  set_reference(script, "mover4", make_bomb(root, {1.35, -1.1}, "mover4"));
}
