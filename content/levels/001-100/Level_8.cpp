// Level 8 (sliders, bomb climb): a bomb over a sliding platform at the bottom, two fruit groups
// high on either side.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_8(engine::GameObject& root) {
  LevelScript& script = level_root(root, 8);
  set_reference(script, "mover_Bomb", make_bomb(root, {1.15, -0.1}, "mover_Bomb"));
  set_reference(script, "mover_Bomb_Platform", make_platform(root, "mover_Bomb_Platform", {1.15, -0.85}, {1.2, 0.18}));
  engine::GameObject& left = make_group(root, "mover_Fruits_1", {-1.15, 2.6});
  for (engine::Vec2 p : {engine::Vec2{-0.4, 0}, engine::Vec2{0.4, 0}, engine::Vec2{0, 0.7}}) make_fruit(left, p);
  engine::GameObject& right = make_group(root, "mover_Fruits_2", {1.15, 2.6});
  for (engine::Vec2 p : {engine::Vec2{-0.4, 0}, engine::Vec2{0.4, 0}, engine::Vec2{0, 0.7}}) make_fruit(right, p);
  set_reference(script, "mover_Fruits_1", left);
  set_reference(script, "mover_Fruits_2", right);
}
