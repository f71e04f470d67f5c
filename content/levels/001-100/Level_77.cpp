// Level 77 (rotors, meeting rocks): two bars one above the other at y = 0.6 and 2.6, each turning
// about its own middle; the upper one carries a bomb at one end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_77(engine::GameObject& root) {
  LevelScript& script = level_root(root, 77);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 0.6}, 1.8, {-0.7, 0.7}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 2.6}, 1.8, {-0.7, 0}, {0.7}));
}
