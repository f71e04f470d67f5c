// Level 110 (rotors, a shape of its own): a bar about (0, 1.5) carrying three fruits on one side
// and a bomb between them on the other.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_110(engine::GameObject& root) {
  using namespace rotors;
  engine::GameObject& mover =
      make_rotor(root, level_root(root, 110), lone_mover, {0, 1.5}, {3.0, {-1.2, 0, 1.2}});
  make_bomb(mover, {-0.6, -0.3});
  make_bomb(mover, {0.6, -0.3});
}
