// Level 49 (rotors, sign pattern): a cross about (0, 1.6): mover1 carries the fruits, mover2 across
// it the bombs; both turn together.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_49(engine::GameObject& root) {
  LevelScript& script = level_root(root, 49);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.6}, 3.2, {-1.4, -0.7, 0.7, 1.4}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 1.6}, 2.4, {}, {-1.0, 1.0}, 90));
}
