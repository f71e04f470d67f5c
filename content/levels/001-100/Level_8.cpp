// Level 8 (sliders, bomb climb): a bomb over a sliding platform at the bottom, two fruit groups
// high on either side.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_8(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 8);
  make_bombs(root, script, climbing_bomb, {Level_8_constants.right_bottom});
  const std::string& platform = bomb_platform.list[0];
  set_reference(script, platform.c_str(),
                make_platform(root, platform, layout_point(Level_8_constants.platform_right), {1.2, 0.18}));
  for (int side = 0; side < 2; ++side) {
    const std::string& name = fruit_groups.list[side];
    engine::GameObject& group = make_group(root, name, {side == 0 ? -1.15f : 1.15f, 2.6f});
    for (engine::Vec2 p : {engine::Vec2{-0.4, 0}, engine::Vec2{0.4, 0}, engine::Vec2{0, 0.7}})
      make_fruit(group, p);
    set_reference(script, name.c_str(), group);
  }
}
