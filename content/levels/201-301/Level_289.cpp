// A spinner bar about (0, 1.5) with a fruit at each end and a bomb on one arm; its companions, a
// bomb (`mover1`) and a fruit (`mover2`), wait at its centre.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_289(engine::GameObject& root) {
  LevelScript& script = level_root(root, 289);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.5}, 3.0, {-1.3, 1.3}, {0.7}));
  set_reference(script, "mover1", make_bomb(root, {0, 1.5}, "mover1"));
  set_reference(script, "mover2", make_fruit(root, {0, 1.5}, "mover2"));
}
