// Level 98 (counter-rotors, opposite pair): two bars one above the other spin against each other,
// each with fruits at the ends and a bomb near the middle.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_98(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 98);
  const std::vector<std::string>& names = opposite_pair_references.list;
  engine::GameObject& mover1 = make_platform(root, names[0], {0, 2.65}, {2.2, 0.18});
  make_fruit(mover1, {-1.0, 0.3});
  make_fruit(mover1, {1.0, 0.3});
  make_bomb(mover1, {0.3, 0.3});
  engine::GameObject& mover2 = make_platform(root, names[1], {0, 0.85}, {2.2, 0.18});
  make_fruit(mover2, {-1.0, -0.3});
  make_fruit(mover2, {1.0, -0.3});
  make_bomb(mover2, {-0.3, -0.3});
  set_references(script, {&mover1, &mover2});
}
