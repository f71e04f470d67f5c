// A hub bar about (0, 1.6) with fruits at its ends, and two satellite bars above and below it,
// each with a fruit and a bomb.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_238(engine::GameObject& root) {
  LevelScript& script = level_root(root, 238);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.6}, 2.4, {-1.0, 1.0}));
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 3.2}, 1.4, {0.55}, {-0.55}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 0.1}, 1.4, {-0.55}, {0.55}));
}
