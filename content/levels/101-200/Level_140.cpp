// Level 140 (counter-rotors, a shape of its own): two bars side by side at y = 1.8, fruits at their
// ends, a bomb at the inner end of the right one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_140(engine::GameObject& root) {
  LevelScript& script = level_root(root, 140);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1, 1.8}, 1.8, {-0.75, 0.75}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1, 1.8}, 1.8, {0.75}, {-0.75}));
}
