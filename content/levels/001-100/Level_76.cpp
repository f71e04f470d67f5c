// A row of four bars at the height 1.8 with a second leader, mover1_1, at the height 0.4 over the
// first; each carries a fruit, three of them a bomb as well.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_76(engine::GameObject& root) {
  LevelScript& script = level_root(root, 76);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.35, 1.8}, 0.8, {-0.3}, {0.3}));
  set_reference(script, "mover1_1", make_bar(root, "mover1_1", {-1.35, 0.4}, 0.8, {-0.3, 0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-0.45, 1.8}, 0.8, {-0.3, 0.3}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0.45, 1.8}, 0.8, {0.3}, {-0.3}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.35, 1.8}, 0.8, {-0.3}, {0.3}));
}
