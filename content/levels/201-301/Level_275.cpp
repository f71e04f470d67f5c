// Level 275 (hub and satellites, a shape of its own): a hub group at (0, 1.6): `moverMain`, a bar
// with a fruit at each end, `moverMainPl` across it and `moverBomb` with a bomb at each end of the
// cross bar; four satellite bars around it at the corners of a square, each with two fruits.
#include <string>

#include "content/levels/hub_and_satellites.h"
#include "engine/scene/game_object.h"

void build_Level_275(engine::GameObject& root) {
  LevelScript& script = level_root(root, 275);
  const std::vector<std::string>& names = hub_and_satellites::main_hub_and_four_satellites.list;
  set_reference(script, names[0].c_str(), make_bar(root, names[0], {0, 1.6}, 1.6, {-0.65, 0.65}));
  set_reference(script, "moverMainPl", make_platform(root, "moverMainPl", {0, 1.6}, {0.18, 1.6}));
  engine::GameObject& bombs = make_group(root, "moverBomb", {0, 1.6});
  make_bomb(bombs, {0, 0.7});
  make_bomb(bombs, {0, -0.7});
  set_reference(script, "moverBomb", bombs);
  const engine::Vec2 corners[] = {{-1.5, 3.1}, {1.5, 3.1}, {-1.5, 0.1}, {1.5, 0.1}};
  for (int k = 0; k < 4; ++k) {
    const std::string& name = names[k + 1];
    set_reference(script, name.c_str(), make_bar(root, name, corners[k], 0.9f, {-0.3f, 0.3f}));
  }
}
