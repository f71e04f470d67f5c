// Level 8 (sliders, bomb climb): a bomb over a sliding platform at the bottom, two fruit groups
// high on either side.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_8(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 8);
  make_bombs(root, script, "mover_Bomb", {Level_8_constants.right_bottom});
  set_reference(script, "mover_Bomb_Platform",
                make_platform(root, "mover_Bomb_Platform", layout_point(Level_8_constants.platform_right),
                              {1.2, 0.18}));
  engine::GameObject& left = make_group(root, "mover_Fruits_1", {-1.15, 2.6});
  for (engine::Vec2 p : {engine::Vec2{-0.4, 0}, engine::Vec2{0.4, 0}, engine::Vec2{0, 0.7}})
    make_fruit(left, p);
  engine::GameObject& right = make_group(root, "mover_Fruits_2", {1.15, 2.6});
  for (engine::Vec2 p : {engine::Vec2{-0.4, 0}, engine::Vec2{0.4, 0}, engine::Vec2{0, 0.7}})
    make_fruit(right, p);
  set_reference(script, "mover_Fruits_1", left);
  set_reference(script, "mover_Fruits_2", right);
}
