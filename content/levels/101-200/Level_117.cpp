// Level 117 (rotors, mirrored nine-pair swing): a cross about (0, 1.8): fruits at the ends of one
// arm, bombs at the ends of the other.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_117(engine::GameObject& root) {
  using namespace rotors;
  engine::GameObject& mover1 =
      make_rotor(root, level_root(root, 117), lone_mover1, {0, 1.8}, {3.0, {-1.3, 1.3, 0}});
  make_bomb(mover1, {0, 1.3});
  make_bomb(mover1, {0, -1.3});
}
