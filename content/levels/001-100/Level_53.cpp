// Level 53 (rotors, a shape of its own): a cross about (0, 1.6): mover carries four fruits, the
// tray moverPl across it two bombs; both turn together.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_53(engine::GameObject& root) {
  using namespace rotors;
  make_cross(root, level_root(root, 53), mover_and_tray, lone_rotor[0], mid_bar_fruits,
             {2.2, {}, {-0.9, 0.9}});
}
