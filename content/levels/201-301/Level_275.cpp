// Level 275 (hub and satellites, a shape of its own): a hub group at (0, 1.6): `moverMain`, a bar
// with a fruit at each end, `moverMainPl` across it and `moverBomb` with a bomb at each end of the
// cross bar; four satellite bars around it at the corners of a square, each with two fruits.
#include <string>
#include <vector>

#include "content/levels/hub_and_satellites.h"
#include "engine/scene/game_object.h"

void build_Level_275(engine::GameObject& root) {
  LevelScript& script = level_root(root, 275);
  // The hub and its four satellites, then the bombs' bar and the cross bar.
  const std::vector<std::string> names = script.definition().references().list;
  engine::GameObject& hub = make_bar(root, names.at(0), {0, 1.6}, 1.6, {-0.65, 0.65});
  engine::GameObject& cross = make_platform(root, names.at(6), {0, 1.6}, {0.18, 1.6});
  engine::GameObject& bombs = make_group(root, names.at(5), {0, 1.6});
  make_bomb(bombs, {0, 0.7});
  make_bomb(bombs, {0, -0.7});
  set_references(script, {&hub, &cross, &bombs});
  make_bars(root, script, hub_and_satellites::four_satellites,
            {{-1.5, 3.1}, {1.5, 3.1}, {-1.5, 0.1}, {1.5, 0.1}},
            {{0.9, {-0.3, 0.3}}, {0.9, {-0.3, 0.3}}, {0.9, {-0.3, 0.3}}, {0.9, {-0.3, 0.3}}});
}
