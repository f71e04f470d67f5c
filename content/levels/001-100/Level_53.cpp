// Level 53 (rotors, a shape of its own): a cross about (0, 1.6): mover carries four fruits, the
// tray moverPl across it two bombs; both turn together.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_53(engine::GameObject& root) {
  LevelScript& script = level_root(root, 53);
  set_reference(script, "mover", make_bar(root, "mover", {0, 1.6}, 3.2, {-1.4, -0.7, 0.7, 1.4}));
  set_reference(script, "moverPl", make_bar(root, "moverPl", {0, 1.6}, 2.2, {}, {-0.9, 0.9}, 90));
}
