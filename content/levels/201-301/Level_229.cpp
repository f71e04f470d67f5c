// Level 229 (counter-rotors, spring turns with and against): two bars side by side at y = 1.7, each
// with fruits at its ends; a bomb rides on the right one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_229(engine::GameObject& root) {
  LevelScript& script = level_root(root, 229);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1, 1.7}, 1.8, {-0.75, 0.75}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1, 1.7}, 1.8, {-0.75, 0.75}, {0}));
}
