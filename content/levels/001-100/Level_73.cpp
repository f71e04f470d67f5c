// Level 73 (counter-rotors, opposite runs): two bars side by side bounce against each other, fruits
// at the outer ends and a bomb at each inner end.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_73(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 73);
  const std::vector<std::string>& names = opposite_runs_references.list;
  engine::GameObject& mover1 = make_platform(root, names[0], {-0.95, 2.2}, {1.6, 0.18});
  make_fruit(mover1, {-0.65, 0.3});
  make_fruit(mover1, {0, -0.3});
  make_bomb(mover1, {0.65, 0.3});
  engine::GameObject& mover2 = make_platform(root, names[1], {0.95, 1.2}, {1.6, 0.18});
  make_fruit(mover2, {0.65, 0.3});
  make_fruit(mover2, {0, -0.3});
  make_bomb(mover2, {-0.65, 0.3});
  set_references(script, {&mover1, &mover2});
}
