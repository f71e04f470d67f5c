// Two shuttles on the line y = 0 at x = 0 and 3.6, each carrying its fruits 1.8 to its left, so that they pass over the screen.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_78(engine::GameObject& root) {
  LevelScript& script = level_root(root, 78);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 0}, 0.9, {-0.25, 0.25}));
  engine::GameObject& m2 = make_bar(root, "mover2", {3.6, 0}, 0.9, {}, {});
  make_fruit(m2, {-1.8, 1.2});
  make_bomb(m2, {-1.8, 0.6});
  make_fruit(m2, {-3.6, 2.2});
  set_reference(script, "mover2", m2);
}
