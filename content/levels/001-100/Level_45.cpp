// Level 45 (hub and satellites, a shape of its own): two eight-spoke wheels side by side about (-1,
// 1.5) and (1, 1.5): each hub carries a bomb, each satellite a fruit, two of each wheel a bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_45(engine::GameObject& root) {
  using namespace hub_and_satellites;
  LevelScript& script = level_root(root, 45);
  make_wheel(script, root, main_hub_and_eight_satellites, {-1.0, 1.5}, 0.5,
             {.radius = 0.7, .first_deg = 90, .width = 0.4, .bombs = {1, 5}});
  make_wheel(script, root, plum_hub_and_eight_satellites, {1.0, 1.5}, 0.5,
             {.radius = 0.7, .first_deg = 90, .width = 0.4, .bombs = {3, 7}});
}
