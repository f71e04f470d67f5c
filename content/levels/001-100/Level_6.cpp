// Four fruits on a circle of radius 1.118 about (0, 1.65) jump between layouts around a short hub
// with a bomb at one end; a bar with a bomb and a fruit turns half turns below them.
#include "content/levels/001-100/Level_6.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_6_objects(engine::GameObject& root, LevelScript& script) {
  engine::GameObject& mover = make_platform(root, "mover", {0, 1.65}, {1.1, 0.18});
  make_fruit(mover, {-0.45, 0.3});
  make_bomb(mover, {0.45, 0.3});
  set_reference(script, "mover", mover);
  const char* names[] = {"mover1", "mover2", "mover3", "mover4"};
  const engine::Vec2 start[] = {{0, 2.77}, {-1.12, 1.65}, {1.12, 1.65}, {0, 0.53}};
  for (int k = 0; k < 4; ++k) set_reference(script, names[k], make_fruit(root, start[k], names[k]));
  engine::GameObject& mover5 = make_platform(root, "mover5", {0, -0.2}, {1.6, 0.18});
  make_fruit(mover5, {-0.7, 0.3});
  make_bomb(mover5, {0.7, 0.3});
  set_reference(script, "mover5", mover5);
}

void build_Level_6(engine::GameObject& root) { make_Level_6_objects(root, level_root(root, 6)); }
