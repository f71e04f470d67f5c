// Level 72 (counter-rotors, a shape of its own): a bar in the middle swings against two bars at the
// upper right and lower left, each with a fruit and a bomb.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_72(engine::GameObject& root) {
  LevelScript& script = level_root(root, 72);
  engine::GameObject& mover1 = make_platform(root, "mover1", {0, 1.75}, {2.2, 0.18});
  make_fruit(mover1, {-1.0, 0.3});
  make_fruit(mover1, {1.0, -0.3});
  engine::GameObject& mover2_1 = make_platform(root, "mover2_1", {1.0, 3.0}, {1.3, 0.18});
  make_fruit(mover2_1, {0.55, 0.3});
  make_bomb(mover2_1, {-0.55, 0.3});
  engine::GameObject& mover2_2 = make_platform(root, "mover2_2", {-1.0, 0.5}, {1.3, 0.18});
  make_fruit(mover2_2, {-0.55, 0.3});
  make_bomb(mover2_2, {0.55, 0.3});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2_1", mover2_1);
  set_reference(script, "mover2_2", mover2_2);
}
