// A hub about (0, 1.5) with fruits beside a bomb and four satellites at the corners of a square about it, two
// of them with a bomb.
#include "content/levels/parts.h"
#include "content/levels/satellites.h"
#include "engine/scene/game_object.h"

void build_Level_12(engine::GameObject& root) {
  LevelScript& script = level_root(root, 12);
  engine::GameObject& hub = make_bar(root, "mover0", {0, 1.5}, 1.2, {-0.45, 0.45}, {0});
  set_reference(script, "mover0", hub);
  make_satellites(script, hub, {"mover1", "mover2", "mover3", "mover4"},
                  {.radius = 1.45, .first_deg = 135, .bombs = {1, 3}});
}
