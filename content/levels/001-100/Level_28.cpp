// Level 28 (rotors, a shape of its own): two bars side by side, turning together; a bomb at each
// inner end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_28(engine::GameObject& root) {
  LevelScript& script = level_root(root, 28);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1, 1.6}, 1.8, {-0.7}, {0.7}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1, 1.6}, 1.8, {0.7}, {-0.7}));
}
