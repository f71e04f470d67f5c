// Level 291 (counter-rotors, spring turns with and against): two bars side by side at y = 2.4 with
// fruits at their ends, and `moverBomb`, a bar with a bomb at each end, turning with the left one
// below them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_291(engine::GameObject& root) {
  LevelScript& script = level_root(root, 291);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1, 2.4}, 1.8, {-0.75, 0.75}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1, 2.4}, 1.8, {-0.75, 0.75}));
  set_reference(script, "moverBomb", make_bar(root, "moverBomb", {0, 0.6}, 1.6, {}, {-0.7, 0.7}));
}
