// Level 117 (rotors, mirrored nine-pair swing): a cross about (0, 1.8): fruits at the ends of one
// arm, bombs at the ends of the other.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_117(engine::GameObject& root) {
  LevelScript& script = level_root(root, 117);
  engine::GameObject& mover1 = make_platform(root, "mover1", {0, 1.8}, {3.0, 0.18});
  make_fruit(mover1, {-1.3, 0.3});
  make_fruit(mover1, {1.3, 0.3});
  make_fruit(mover1, {0, 0.3});
  make_bomb(mover1, {0, 1.3});
  make_bomb(mover1, {0, -1.3});
  set_reference(script, "mover1", mover1);
}
