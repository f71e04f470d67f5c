// A trio: `mover1` at (0, 2.6), `mover2_1` and `mover2_2` below it at either side, with fruits on
// all three and a bomb on `mover1`; `moverBomb` bobs at (0, 0) under them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_262(engine::GameObject& root) {
  LevelScript& script = level_root(root, 262);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 2.6}, 1.8, {-0.75, 0.75}, {0}));
  set_reference(script, "mover2_1", make_bar(root, "mover2_1", {-1.1, 0.9}, 1.4, {-0.55, 0.55}));
  set_reference(script, "mover2_2", make_bar(root, "mover2_2", {1.1, 0.9}, 1.4, {-0.55, 0.55}));
  set_reference(script, "moverBomb", make_bomb(root, {0, 0}, "moverBomb"));
}
