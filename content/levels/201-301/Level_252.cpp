// A spinner bar about (0, 2.6) with fruits at its ends, four arms in a row at y = 1.0 with fruits,
// and two bomb arms low at either side, each with a bomb at its outer end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_252(engine::GameObject& root) {
  LevelScript& script = level_root(root, 252);
  set_reference(script, "mover0", make_bar(root, "mover0", {0, 2.6}, 3.2, {-1.4, 1.4}));
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.65, 1}, 0.9, {-0.3, 0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-0.55, 1}, 0.9, {0.3}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0.55, 1}, 0.9, {-0.3}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.65, 1}, 0.9, {-0.3, 0.3}));
  set_reference(script, "moverBombLeft", make_bar(root, "moverBombLeft", {-1.2, -0.4}, 1, {}, {-0.4}));
  set_reference(script, "moverBombRight", make_bar(root, "moverBombRight", {1.2, -0.4}, 1, {}, {0.4}));
}
