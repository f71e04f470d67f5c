// A stack of three shelves on x = 0 at their raised heights, mover1 lowest: fruits on each, a bomb
// beside the fruit of the middle one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_128(engine::GameObject& root) {
  LevelScript& script = level_root(root, 128);
  engine::GameObject& mover1 = make_bar(root, "mover1", {0, 1.9}, 1.4, {-0.4, 0.4});
  engine::GameObject& mover2 = make_bar(root, "mover2", {0, 2.8}, 1.4, {-0.4}, {0.4});
  engine::GameObject& mover3 = make_bar(root, "mover3", {0, 3.7}, 1.4, {0.4});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
  set_reference(script, "mover3", mover3);
}
