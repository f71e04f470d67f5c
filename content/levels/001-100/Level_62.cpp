// Level 62 (rotors, rocker): a cross of bars about (0, 1.6): the platform with the fruits and its
// tray with the bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_62(engine::GameObject& root) {
  LevelScript& script = level_root(root, 62);
  set_reference(script, "mover", make_bar(root, "mover", {0, 1.6}, 3.2, {-1.4, -0.7, 0.7, 1.4}));
  set_reference(script, "moverPl", make_bar(root, "moverPl", {0, 1.6}, 3.2, {}, {-1.2, 1.2}, 90));
}
