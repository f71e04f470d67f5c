// Three sliding bars at the heights 3.2, 1.45 and -0.3: fruits on the outer ones, a bomb and a
// fruit on the middle one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_192(engine::GameObject& root) {
  LevelScript& script = level_root(root, 192);
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.5, 3.2}, 1.0, {0});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.5, 1.45}, 1.0, {-0.3}, {0.3});
  engine::GameObject& mover3 = make_bar(root, "mover3", {-1.5, -0.3}, 1.0, {-0.3, 0.3});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
  set_reference(script, "mover3", mover3);
}
