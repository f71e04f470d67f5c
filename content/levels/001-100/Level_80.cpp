// Level 80 (counter-rotors, opposite pair): two concentric bars about (0, 1.75) spin against each
// other: the long one carries the fruits, the short one a bomb at each end.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_80(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 80);
  const std::vector<std::string>& names = opposite_pair_references.list;
  engine::GameObject& mover1 = make_platform(root, names[0], {0, 1.75}, {3.2, 0.18});
  for (float x : {-1.45f, -0.85f, 0.85f, 1.45f}) make_fruit(mover1, {x, 0.3f});
  engine::GameObject& mover2 = make_platform(root, names[1], {0, 1.75}, {1.4, 0.18}, 90);
  make_bomb(mover2, {0.6, 0});
  make_bomb(mover2, {-0.6, 0});
  set_references(script, {&mover1, &mover2});
}
