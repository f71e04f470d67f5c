// A column of seven on x = -1.25 from 3.7 down to -1.2: fruits, with bombs third and sixth.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_124(engine::GameObject& root) {
  LevelScript& script = level_root(root, 124);
  engine::GameObject& mover1 = make_fruit(root, {-1.25, 3.7}, "mover1");
  engine::GameObject& mover2 = make_fruit(root, {-1.25, 2.85}, "mover2");
  engine::GameObject& mover3 = make_bomb(root, {-1.25, 2.05}, "mover3");
  engine::GameObject& mover4 = make_fruit(root, {-1.25, 1.25}, "mover4");
  engine::GameObject& mover5 = make_fruit(root, {-1.25, 0.45}, "mover5");
  engine::GameObject& mover6 = make_bomb(root, {-1.25, -0.35}, "mover6");
  engine::GameObject& mover7 = make_fruit(root, {-1.25, -1.2}, "mover7");
  set_references(script, {&mover1, &mover2, &mover3, &mover4, &mover5, &mover6, &mover7});
}
