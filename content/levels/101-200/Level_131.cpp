// Two short bars in the middle of the line y = 0, a fruit on each and one above; a bomb on the
// line y = -0.89 under them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_131(engine::GameObject& root) {
  LevelScript& script = level_root(root, 131);
  engine::GameObject& mover1 = make_bar(root, "mover1", {0.075, 0}, 0.9, {0});
  make_fruit(mover1, {0, 1.4});
  engine::GameObject& mover2 = make_bar(root, "mover2", {-0.075, 0}, 0.9, {0});
  make_fruit(mover2, {0, 2.4});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
  set_reference(script, "mover3_Bomb", make_bomb(root, {1.35, -0.89}, "mover3_Bomb"));
}
