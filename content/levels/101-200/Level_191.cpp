// Level 191 (hub and satellites, pairs each way and hub): a hub cross about (0, 1.8) with bombs at
// the ends of one arm, and four satellites on a diamond round it, a bomb on the right one.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_191(engine::GameObject& root) {
  using namespace hub_and_satellites;
  LevelScript& script = level_root(root, 191);
  const std::vector<std::string>& names = pairs_each_way_and_hub_references.list;
  engine::GameObject& mover0 = make_platform(root, names[0], {0, 1.8}, {1.4, 0.16});
  make_bomb(mover0, {0.6, 0});
  make_bomb(mover0, {-0.6, 0});
  engine::GameObject& mover1 = make_bar(root, names[1], {0, 3.3}, 1.0, {-0.35, 0.35});
  engine::GameObject& mover2 = make_bar(root, names[2], {1.5, 1.8}, 0.8, {-0.22}, {0.22});
  engine::GameObject& mover3 = make_bar(root, names[3], {0, 0.3}, 1.0, {-0.35, 0.35});
  engine::GameObject& mover4 = make_bar(root, names[4], {-1.5, 1.8}, 0.8, {0});
  set_references(script, {&mover0, &mover1, &mover2, &mover3, &mover4});
}
