// A long spinner bar about (0, 1.5) with fruits towards its ends; its companions, a fruit
// (`mover1`) and a bomb (`mover2`), wait at its centre.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_214(engine::GameObject& root) {
  LevelScript& script = level_root(root, 214);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.5}, 3.2, {-1.4, -0.9, 0.9, 1.4}));
  set_reference(script, "mover1", make_fruit(root, {0, 1.5}, "mover1"));
  set_reference(script, "mover2", make_bomb(root, {0, 1.5}, "mover2"));
}
