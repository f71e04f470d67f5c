// Level 243 (sliders, mirror slide): two bars at rest on the line y = 0 (mover1 at 0, mover2
// at -0.175), each with fruits at its own height, and a bomb sliding below them at y = -0.89.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_243(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 243);
  const std::string &first = two_movers.list[0], &second = two_movers.list[1];
  engine::GameObject& m1 = make_bar(root, first, layout_point(Level_243_in[0]), 0.8, {0});
  make_fruit(m1, {0, 2.4});
  set_reference(script, first.c_str(), m1);
  engine::GameObject& m2 = make_group(root, second, layout_point(Level_243_in[1]));
  make_bar(m2, "shelf", {0, 1.3}, 0.8, {0}, {});
  make_bomb(m2, {0, 3.2});
  set_reference(script, second.c_str(), m2);
  make_bombs(root, script, mirror_slide_bomb, {mirror_slide_bomb_right});
}
