// Level 49 (rotors, sign pattern): a cross about (0, 1.6): mover1 carries the fruits, mover2 across
// it the bombs; both turn together.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_49(engine::GameObject& root) {
  using namespace rotors;
  make_cross(root, level_root(root, 49), two_movers, lone_rotor[0], mid_bar_fruits, {2.4, {}, {-1.0, 1.0}});
}
