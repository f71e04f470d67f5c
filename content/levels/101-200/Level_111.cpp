// A hub about (0, 1.65) with bombs close to its pivot, four fruits on layout B round it, and a
// bar at the bottom with a fruit at each end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_111(engine::GameObject& root) {
  LevelScript& script = level_root(root, 111);
  engine::GameObject& mover = make_platform(root, "mover", {0, 1.65}, {1.0, 0.16});
  make_bomb(mover, {0.4, 0});
  make_bomb(mover, {-0.4, 0});
  engine::GameObject& mover1 = make_fruit(root, {-0.3187556, 2.721632}, "mover1");
  engine::GameObject& mover2 = make_fruit(root, {1.071632, 1.968756}, "mover2");
  engine::GameObject& mover3 = make_fruit(root, {-1.071632, 1.331244}, "mover3");
  engine::GameObject& mover4 = make_fruit(root, {0.3187556, 0.5783681}, "mover4");
  engine::GameObject& mover5 = make_bar(root, "mover5", {0, -0.4}, 2.0, {-0.85, 0.85});
  set_references(script, {&mover, &mover1, &mover2, &mover3, &mover4, &mover5});
}
