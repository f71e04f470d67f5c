// Level 186 (sliders, bomb climb): a bomb on its zig-zag, starting at its lower right point, over a
// bomb platform at y = -0.85; two fruit groups high on either side.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_186(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 186);
  engine::GameObject& mover_Bomb =
      make_bomb(root, layout_point(Level_186_constants.right_bottom), climbing_bomb.list[0]);
  engine::GameObject& mover_Bomb_Platform = make_platform(
      root, bomb_platform.list[0], layout_point(Level_186_constants.platform_right), {1.0, 0.18});
  make_bomb(mover_Bomb_Platform, {0, 0.3});
  engine::GameObject& mover_Fruits_1 = make_group(root, fruit_groups.list[0], {-1.0, 3.0});
  for (engine::Vec2 p : {engine::Vec2{-0.35, 0}, engine::Vec2{0.35, 0}}) make_fruit(mover_Fruits_1, p);
  engine::GameObject& mover_Fruits_2 = make_group(root, fruit_groups.list[1], {1.0, 3.0});
  for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{0, 0.65}}) make_fruit(mover_Fruits_2, p);
  set_references(script, {&mover_Fruits_1, &mover_Fruits_2, &mover_Bomb, &mover_Bomb_Platform});
}
