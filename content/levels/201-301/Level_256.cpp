// Level 256 (counter-rotors, a shape of its own): two bars, one above the other about x = 0, with
// fruits towards their ends; the upper one holds a bomb at its middle.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_256(engine::GameObject& root) {
  LevelScript& script = level_root(root, 256);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 2.8}, 2.6, {-1.1, 1.1}, {0}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 0.9}, 2.6, {-1.1, -0.4, 1.1}));
}
