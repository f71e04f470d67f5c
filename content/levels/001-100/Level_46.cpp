// Level 46 (counter-rotors, a shape of its own): an orange bar and a plum bar crossed about (0,
// 1.75) turn against each other by unequal angles; a bomb sits at one end of the plum bar.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_46(engine::GameObject& root) {
  LevelScript& script = level_root(root, 46);
  engine::GameObject& moverOr = make_platform(root, "moverOr", {0, 1.75}, {3.0, 0.18});
  make_fruit(moverOr, {-1.35, 0.3});
  make_fruit(moverOr, {1.35, 0.3});
  make_fruit(moverOr, {0.6, 0.3});
  engine::GameObject& moverPl = make_platform(root, "moverPl", {0, 1.75}, {2.2, 0.18}, 90);
  make_fruit(moverPl, {0.95, 0.3}, "plum");
  make_bomb(moverPl, {-0.95, 0.3});
  set_reference(script, "moverOr", moverOr);
  set_reference(script, "moverPl", moverPl);
}
