// A hub about (0, 1.6) with a bomb at each end and fruits between, four satellites at the corners of a square
// about it, one with a bomb.
#include "content/levels/parts.h"
#include "content/levels/satellites.h"
#include "engine/scene/game_object.h"

void build_Level_55(engine::GameObject& root) {
  LevelScript& script = level_root(root, 55);
  engine::GameObject& hub = make_bar(root, "mover0", {0, 1.6}, 1.4, {-0.2, 0.2}, {-0.6, 0.6});
  set_reference(script, "mover0", hub);
  make_satellites(script, hub, {"mover1", "mover2", "mover3", "mover4"},
                  {.radius = 1.5, .first_deg = 45, .bombs = {2}});
}
