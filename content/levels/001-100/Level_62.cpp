// Level 62 (rotors, rocker): a cross of bars about (0, 1.6): the platform with the fruits and its
// tray with the bombs.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_62(engine::GameObject& root) {
  using namespace rotors;
  make_cross(root, level_root(root, 62), mover_and_tray, lone_rotor[0], mid_bar_fruits,
             {3.2, {}, {-1.2, 1.2}});
}
