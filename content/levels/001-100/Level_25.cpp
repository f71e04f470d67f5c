// Level 25 (counter-rotors, a shape of its own): a long bar in the middle swings against two short
// bars above and below it; bombs sit on the short bars between their fruits.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_25(engine::GameObject& root) {
  LevelScript& script = level_root(root, 25);
  engine::GameObject& mover1 = make_platform(root, "mover1", {0, 1.75}, {2.6, 0.18});
  make_fruit(mover1, {-1.2, 0.3});
  make_fruit(mover1, {1.2, 0.3});
  engine::GameObject& mover2_1 = make_platform(root, "mover2_1", {-0.9, 3.0}, {1.4, 0.18});
  make_fruit(mover2_1, {-0.6, 0.3});
  make_bomb(mover2_1, {0.6, 0.3});
  engine::GameObject& mover2_2 = make_platform(root, "mover2_2", {0.9, 0.5}, {1.4, 0.18});
  make_fruit(mover2_2, {0.6, 0.3});
  make_bomb(mover2_2, {-0.6, 0.3});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2_1", mover2_1);
  set_reference(script, "mover2_2", mover2_2);
}
