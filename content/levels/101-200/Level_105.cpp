// Level 105 (hub and satellites, pairs each way and hub): a hub about (0, 1.6) with a fruit at each
// end and a bomb at its pivot; four satellites at the corners around it, two with fruits and two
// with a fruit and a bomb.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_105(engine::GameObject& root) {
  LevelScript& script = level_root(root, 105);
  engine::GameObject& mover0 = make_bar(root, "mover0", {0, 1.6}, 1.6, {-0.65, 0.65}, {0});
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.4, 3.0}, 0.8, {0});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.4, 3.0}, 0.8, {0.25}, {-0.25});
  engine::GameObject& mover3 = make_bar(root, "mover3", {1.4, 0.2}, 0.8, {0});
  engine::GameObject& mover4 = make_bar(root, "mover4", {-1.4, 0.2}, 0.8, {-0.25}, {0.25});
  set_references(script, {&mover0, &mover1, &mover2, &mover3, &mover4});
}
