// Level 187 (rotors, a shape of its own): a three-armed star about (0, 1.8), one arm ending in a
// bomb, the others in fruits.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_187(engine::GameObject& root) {
  using namespace rotors;
  LevelScript& script = level_root(root, 187);
  engine::GameObject& mover1 = make_group(root, lone_mover1.list[0], {0, 1.8});
  make_platform(mover1, "arm1", {0.6, 0}, {1.2, 0.16});
  make_platform(mover1, "arm2", {-0.3, 0.52}, {1.2, 0.16}, 120);
  make_platform(mover1, "arm3", {-0.3, -0.52}, {1.2, 0.16}, 240);
  make_fruit(mover1, {1.35, 0});
  make_fruit(mover1, {-0.67, 1.17});
  make_bomb(mover1, {-0.67, -1.17});
  make_fruit(mover1, {0.4, 0.25});
  set_references(script, {&mover1});
}
