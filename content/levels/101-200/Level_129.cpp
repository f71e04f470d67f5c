// Level 129 (rotors, long turns and short backs): one long bar about (0, 1.7): fruits near both
// ends, a bomb on each side of the pivot.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_129(engine::GameObject& root) {
  using namespace rotors;
  engine::GameObject& mover1 =
      make_rotor(root, level_root(root, 129), lone_mover1, {0, 1.7}, {3.4, {-1.5, 1.5}, {-0.5}});
  make_bomb(mover1, {0.5, -0.3});
  make_fruit(mover1, {1.0, -0.3});
}
