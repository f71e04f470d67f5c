// Level 100 (counter-rotors, a shape of its own): two crossed bars about (0, 1.75) swing against
// each other, fruits on both and a bomb at one end of the short one.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_100(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 100);
  const std::vector<std::string>& names = two_movers.list;
  engine::GameObject& mover1 = make_platform(root, names[0], {0, 1.75}, {3.0, 0.18});
  make_fruit(mover1, {-1.35, 0.3});
  make_fruit(mover1, {1.35, 0.3});
  engine::GameObject& mover2 = make_platform(root, names[1], {0, 1.75}, {2.0, 0.18}, 90);
  make_fruit(mover2, {0.85, 0.3});
  make_bomb(mover2, {-0.85, 0.3});
  set_references(script, {&mover1, &mover2});
}
