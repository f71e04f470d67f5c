// Level 118 (spinner and arms, a shape of its own): a spinner about (0, 2): a bar of fruits and a
// crossing bar with fruits at its ends. Below it a bomb arm on each side, pivoting at its outer
// end.
#include <string>
#include <vector>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_118(engine::GameObject& root) {
  LevelScript& script = level_root(root, 118);
  // The spinner's two bars, then the left and the right bomb arm.
  const std::vector<std::string> names = script.definition().references().list;
  engine::GameObject& bar = make_bar(root, names.at(0), {0, 2.0}, 3.0, {-1.3, -0.6, 0.6, 1.3});
  engine::GameObject& cross = make_platform(root, names.at(1), {0, 2.0}, {2.2, 0.18}, 90);
  make_fruit(cross, {1.0, 0});
  make_fruit(cross, {-1.0, 0});
  engine::GameObject& left = make_platform(root, names.at(2), {-1.9, 0.1}, {1.4, 0.16});
  make_bomb(left, {0.65, 0});
  engine::GameObject& right = make_platform(root, names.at(3), {1.9, 0.1}, {1.4, 0.16});
  make_bomb(right, {-0.65, 0});
  set_references(script, {&bar, &cross, &left, &right});
}
