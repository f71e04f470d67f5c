// Level 64 (rotors, bouncing turns): a cross about (0, 1.5): mover carries the fruits, the tray
// moverPl across it a fruit and a bomb; both turn together.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_64(engine::GameObject& root) {
  using namespace rotors;
  make_cross(root, level_root(root, 64), mover_and_tray, {0, 1.5}, {3.0, {-1.3, -0.6, 1.3}},
             {2.4, {1.0}, {-1.0}});
}
