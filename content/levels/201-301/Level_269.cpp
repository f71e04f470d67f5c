// A spinner bar about (0, 2.4) with fruits and a bomb, four arms in a row at y = 0.7 with fruits,
// and `mover3_Bomb`, a bomb sliding on the line y = -1.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_269(engine::GameObject& root) {
  LevelScript& script = level_root(root, 269);
  set_reference(script, "mover0", make_bar(root, "mover0", {0, 2.4}, 3.2, {-1.4, 1.4}, {0.6}));
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.65, 0.7}, 0.9, {-0.3, 0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-0.55, 0.7}, 0.9, {-0.3}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0.55, 0.7}, 0.9, {0.3}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.65, 0.7}, 0.9, {-0.3, 0.3}));
  set_reference(script, "mover3_Bomb", make_bomb(root, {1.35, -1}, "mover3_Bomb"));
}
