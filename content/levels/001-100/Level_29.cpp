// Level 29 (rotors, a shape of its own): two bars and two trays, all turning together: bars high
// left and low right, trays across.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_29(engine::GameObject& root) {
  LevelScript& script = level_root(root, 29);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1, 2.8}, 1.6, {-0.6, 0.6}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1, 0.4}, 1.6, {-0.6, 0.6}));
  set_reference(script, "moverPl_1", make_bar(root, "moverPl_1", {1, 2.8}, 1.2, {}, {0}));
  set_reference(script, "moverPl_2", make_bar(root, "moverPl_2", {-1, 0.4}, 1.2, {0.4}, {-0.4}));
}
