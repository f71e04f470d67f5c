// Level 89 (rotors, long and short rocking): a bar about (0, 1.6) with two fruits each side and
// bombs between them.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_89(engine::GameObject& root) {
  using namespace rotors;
  engine::GameObject& mover =
      make_rotor(root, level_root(root, 89), long_and_short_rocking_references, lone_rotor[0], {3.4, {}});
  make_fruit(mover, {-1.5, 0.3});
  make_fruit(mover, {-1.0, -0.3});
  make_fruit(mover, {1.0, 0.3});
  make_fruit(mover, {1.5, -0.3});
  make_bomb(mover, {-0.45, 0.3});
  make_bomb(mover, {0.45, -0.3});
}
