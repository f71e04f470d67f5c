// Three bars on the rows y = 3.2, 1.45 and -0.3, at the sides where a cycle leaves them; fruits on
// the outer two, a fruit and a bomb on the middle one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_159(engine::GameObject& root) {
  LevelScript& script = level_root(root, 159);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.5, 3.2}, 1.0, {-0.35, 0.35}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1.5, 1.45}, 1.0, {0.35}, {-0.35}));
  set_reference(script, "mover3", make_bar(root, "mover3", {-1.5, -0.3}, 1.0, {-0.35, 0.35}));
}
