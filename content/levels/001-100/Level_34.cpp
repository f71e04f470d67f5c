// Level 34 (counter-rotors, a shape of its own): a green bar above, a blue bar below and a short
// inner bar between them spring about; bombs ride on the inner bar.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_34(engine::GameObject& root) {
  LevelScript& script = level_root(root, 34);
  engine::GameObject& moverGr = make_platform(root, "moverGr", {0, 2.8}, {2.4, 0.18});
  make_fruit(moverGr, {-1.1, 0.3});
  make_fruit(moverGr, {1.1, 0.3});
  engine::GameObject& moverBl = make_platform(root, "moverBl", {0, 0.7}, {2.4, 0.18});
  make_fruit(moverBl, {-1.1, 0.3});
  make_fruit(moverBl, {1.1, 0.3});
  engine::GameObject& moverIn = make_platform(root, "moverIn", {0, 1.75}, {1.4, 0.18});
  make_bomb(moverIn, {-0.6, 0.3});
  make_bomb(moverIn, {0.6, -0.3});
  set_reference(script, "moverGr", moverGr);
  set_reference(script, "moverBl", moverBl);
  set_reference(script, "moverIn", moverIn);
}
