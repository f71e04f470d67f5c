// A hub bar about (0, 1.6) with fruits at its ends, and two satellite bars above and below it, each
// with a fruit on the left and a bomb on the right.
#include "content/levels/101-200/Level_147.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_147_objects(engine::GameObject& root, LevelScript& script, float fruit_side) {
  const float f = 0.55f * fruit_side;
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.6}, 2.4, {-1.0, 1.0}));
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 3.2}, 1.4, {f}, {-f}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 0.1}, 1.4, {f}, {-f}));
}

void build_Level_147(engine::GameObject& root) { make_Level_147_objects(root, level_root(root, 147), -1); }
