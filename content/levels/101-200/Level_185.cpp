// Two bars one above the other about x = 0, turning together; fruits on both, a bomb on the lower.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_185(engine::GameObject& root) {
  LevelScript& script = level_root(root, 185);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 2.8}, 2.8, {-1.2, 1.2}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 0.9}, 2.8, {-1.2, 1.2}, {0}));
}
