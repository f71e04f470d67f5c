// Level 127 (rotors, a shape of its own): a bar about (0, 1.8) that flips by half turns: fruits
// above at the ends, a bomb below the pivot.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_127(engine::GameObject& root) {
  using namespace rotors;
  engine::GameObject& mover =
      make_rotor(root, level_root(root, 127), lone_mover, {0, 1.8}, {3.0, {-1.3, -0.7, 1.3}});
  make_bomb(mover, {0, -0.3});
  make_bomb(mover, {0.7, 0.3});
}
