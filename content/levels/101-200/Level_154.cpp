// Level 154 (rotors, spring rocking): a rocking bar about (0, 1.8) with fruits near its ends and a
// bomb at its middle; `mover1` names a low fixed tray with one fruit, which the script never moves.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_154(engine::GameObject& root) {
  LevelScript& script = level_root(root, 154);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, -0.6}, 0.8, {0}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 1.8}, 3.2, {-1.4, -0.8, 1.4}, {0}));
}
