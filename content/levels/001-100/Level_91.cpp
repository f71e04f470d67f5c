// Level 91 (rotors, bouncing turns): two bars side by side at (-1, 1.6) and (1, 1.6), each turning
// about its own middle; the right one carries a bomb at its outer end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_91(engine::GameObject& root) {
  LevelScript& script = level_root(root, 91);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1, 1.6}, 1.6, {-0.6, 0.6}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1, 1.6}, 1.6, {-0.6}, {0.6}));
}
