// Level 44 (counter-rotors, a shape of its own): two crossed bars about (0, 1.75) bounce against
// each other: the fruits on one, bombs between them on the other.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_44(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 44);
  const std::vector<std::string>& names = two_movers.list;
  engine::GameObject& mover1 = make_platform(root, names[0], {0, 1.75}, {3.0, 0.18});
  for (float x : {-1.35f, -0.7f, 0.7f, 1.35f}) make_fruit(mover1, {x, 0.3f});
  engine::GameObject& mover2 = make_platform(root, names[1], {0, 1.75}, {2.4, 0.18}, 90);
  make_bomb(mover2, {1.0, 0});
  make_bomb(mover2, {-1.0, 0});
  set_references(script, {&mover1, &mover2});
}
