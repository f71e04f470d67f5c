// A spinner bar about (0, 2.2) with fruits at its ends, and four short arms below it in a row at
// y = 0.6, each with a fruit at one end; the second and third arms carry bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_245(engine::GameObject& root) {
  LevelScript& script = level_root(root, 245);
  set_reference(script, "mover", make_bar(root, "mover", {0, 2.2}, 3.2, {-1.4, 1.4}, {0}));
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.65, 0.6}, 0.9, {0.35}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-0.55, 0.6}, 0.9, {-0.35}, {0.35}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0.55, 0.6}, 0.9, {0.35}, {-0.35}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.65, 0.6}, 0.9, {-0.35}));
}
