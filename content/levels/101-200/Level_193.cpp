// Level 193 (wave rotors, leaders and followers): a row of four short bars at height 1.4 with a
// fifth, mover1_1, crossing the first; fruits on the bars, bombs under the second and the last.
#include "content/levels/parts.h"
#include "content/levels/wave_rotors.h"
#include "engine/scene/game_object.h"

void build_Level_193(engine::GameObject& root) {
  using namespace wave_rotors;
  LevelScript& script = level_root(root, 193);
  const std::vector<std::string>& names = row_with_two_leaders.list;
  engine::GameObject& mover1 = make_bar(root, names[0], {-1.5, 1.4}, 0.8, {0.25});
  engine::GameObject& mover1_1 = make_platform(root, names[1], {-1.5, 1.4}, {0.8, 0.16}, 90);
  make_fruit(mover1_1, {0.3, 0});
  engine::GameObject& mover2 = make_bar(root, names[2], {-0.5, 1.4}, 0.8, {-0.25});
  make_bomb(mover2, {0.25, -0.3});
  engine::GameObject& mover3 = make_bar(root, names[3], {0.5, 1.4}, 0.8, {0.25});
  engine::GameObject& mover4 = make_bar(root, names[4], {1.5, 1.4}, 0.8, {-0.25});
  make_bomb(mover4, {0.25, -0.3});
  set_references(script, {&mover1, &mover1_1, &mover2, &mover3, &mover4});
}
