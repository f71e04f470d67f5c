// Level 228 (hub and satellites, eight-spoke wheel): an eight-spoke wheel about (0, 1.5): the hub
// `moverMain` with a bomb at its middle carrying eight short spokes on a ring of radius 1.3, each
// with a fruit and two with a bomb beside it.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_228(engine::GameObject& root) {
  using namespace hub_and_satellites;
  LevelScript& script = level_root(root, 228);
  make_wheel(script, root, eight_spoke_wheel_references, {0, 1.5}, 0.9,
             {.radius = 1.3, .first_deg = 90, .width = 0.6, .bombs = {1, 5}});
}
