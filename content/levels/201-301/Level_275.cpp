// Level 275 (hub and satellites, a shape of its own): a hub group at (0, 1.6): `moverMain`, a bar
// with a fruit at each end, `moverMainPl` across it and `moverBomb` with a bomb at each end of the
// cross bar; four satellite bars around it at the corners of a square, each with two fruits.
#include <string>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_275(engine::GameObject& root) {
  LevelScript& script = level_root(root, 275);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.6}, 1.6, {-0.65, 0.65}));
  set_reference(script, "moverMainPl", make_platform(root, "moverMainPl", {0, 1.6}, {0.18, 1.6}));
  engine::GameObject& bombs = make_group(root, "moverBomb", {0, 1.6});
  make_bomb(bombs, {0, 0.7});
  make_bomb(bombs, {0, -0.7});
  set_reference(script, "moverBomb", bombs);
  const engine::Vec2 corners[] = {{-1.5, 3.1}, {1.5, 3.1}, {-1.5, 0.1}, {1.5, 0.1}};
  for (int k = 0; k < 4; ++k) {
    const std::string name = "mover" + std::to_string(k + 1);
    set_reference(script, name.c_str(), make_bar(root, name, corners[k], 0.9f, {-0.3f, 0.3f}));
  }
}
