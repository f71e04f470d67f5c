// Level 60 (counter-rotors, a shape of its own): two bars one above the other kick and turn against
// each other; the lower one carries a bomb between its fruits.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_60(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 60);
  const std::vector<std::string>& names = two_movers.list;
  engine::GameObject& mover1 = make_platform(root, names[0], {0, 2.7}, {2.4, 0.18});
  make_fruit(mover1, {-1.1, 0.3});
  make_fruit(mover1, {1.1, 0.3});
  engine::GameObject& mover2 = make_platform(root, names[1], {0, 0.8}, {2.4, 0.18});
  make_fruit(mover2, {-1.1, 0.3});
  make_fruit(mover2, {1.1, 0.3});
  make_bomb(mover2, {0, 0.3});
  set_references(script, {&mover1, &mover2});
}
