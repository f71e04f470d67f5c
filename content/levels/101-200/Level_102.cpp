// Level 102 (wave rotors, leaders and followers): a row of four short bars at height 1.8, each with
// a fruit above; bombs hang below the inner two.
#include "content/levels/parts.h"
#include "content/levels/wave_rotors.h"
#include "engine/scene/game_object.h"

void build_Level_102(engine::GameObject& root) {
  using namespace wave_rotors;
  LevelScript& script = level_root(root, 102);
  const std::vector<std::string>& names = row_of_four.list;
  engine::GameObject& mover1 = make_bar(root, names[0], {-1.5, 1.8}, 0.8, {0.2});
  engine::GameObject& mover2 = make_bar(root, names[1], {-0.5, 1.8}, 0.8, {0.2});
  make_bomb(mover2, {-0.2, -0.3});
  engine::GameObject& mover3 = make_bar(root, names[2], {0.5, 1.8}, 0.8, {0.2});
  make_bomb(mover3, {-0.2, -0.3});
  engine::GameObject& mover4 = make_bar(root, names[3], {1.5, 1.8}, 0.8, {0.2});
  set_references(script, {&mover1, &mover2, &mover3, &mover4});
}
