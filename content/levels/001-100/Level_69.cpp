// Level 69 (rotors, meeting rocks): three bars one above the other at y = 0.2, 1.6 and 3, each
// turning about its own middle; the middle one carries a bomb between its fruits.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_69(engine::GameObject& root) {
  LevelScript& script = level_root(root, 69);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 0.2}, 1.6, {-0.6, 0.6}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 1.6}, 1.8, {-0.7, 0.7}, {0}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, 3}, 1.6, {-0.6, 0.6}));
}
