// Level 64 (rotors, bouncing turns): a cross about (0, 1.5): mover carries the fruits, the tray
// moverPl across it a fruit and a bomb; both turn together.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_64(engine::GameObject& root) {
  LevelScript& script = level_root(root, 64);
  set_reference(script, "mover", make_bar(root, "mover", {0, 1.5}, 3.0, {-1.3, -0.6, 1.3}));
  set_reference(script, "moverPl", make_bar(root, "moverPl", {0, 1.5}, 2.4, {1.0}, {-1.0}, 90));
}
