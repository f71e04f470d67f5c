// Level 113 (rotors, swing and kick): a bar about (0, 1.6) with a fruit at each end and one below,
// bombs near the pivot.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_113(engine::GameObject& root) {
  using namespace rotors;
  engine::GameObject& mover = make_rotor(root, level_root(root, 113), swing_and_kick_references,
                                         lone_rotor[0], {3.4, {-1.5, 1.5}, {-0.4, 0.4}});
  make_fruit(mover, {0, -0.3});
}
