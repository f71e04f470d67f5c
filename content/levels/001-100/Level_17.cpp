// Level 17 (rotors, long and short rocking): one long bar about (0, 1.6) with fruits at both ends
// and a bomb in the middle.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_17(engine::GameObject& root) {
  using namespace rotors;
  engine::GameObject& mover =
      make_rotor(root, level_root(root, 17), long_and_short_rocking_references, lone_rotor[0], {3.4, {}});
  make_fruit(mover, {-1.5, 0.3});
  make_fruit(mover, {-0.9, 0.3});
  make_fruit(mover, {0.9, -0.3});
  make_fruit(mover, {1.5, -0.3});
  make_bomb(mover, {0, 0.3});
}
