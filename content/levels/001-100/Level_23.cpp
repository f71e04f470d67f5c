// Level 23 (counter-rotors, a shape of its own): two bars one above the other turn against each
// other: fruits at their ends, a bomb in the middle of the upper one.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_23(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 23);
  const std::vector<std::string>& names = two_movers.list;
  engine::GameObject& mover1 = make_platform(root, names[0], {0, 2.6}, {2.6, 0.18});
  make_fruit(mover1, {-1.2, 0.3});
  make_fruit(mover1, {1.2, 0.3});
  make_bomb(mover1, {0, 0.3});
  engine::GameObject& mover2 = make_platform(root, names[1], {0, 0.9}, {2.6, 0.18});
  make_fruit(mover2, {-1.2, 0.3});
  make_fruit(mover2, {1.2, -0.3});
  set_references(script, {&mover1, &mover2});
}
