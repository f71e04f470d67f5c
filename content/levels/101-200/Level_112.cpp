// Level 112 (rotors, a shape of its own): mover2 is a bouncing bar about (0, 2) with fruits and a
// bomb; mover1, which no routine turns, is a still shelf below with one fruit.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_112(engine::GameObject& root) {
  LevelScript& script = level_root(root, 112);
  engine::GameObject& mover1 = make_bar(root, "mover1", {1.1, 0}, 1.0, {0});
  engine::GameObject& mover2 = make_bar(root, "mover2", {0, 2.0}, 3.0, {-1.3, -0.6, 1.3}, {0.6});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
}
