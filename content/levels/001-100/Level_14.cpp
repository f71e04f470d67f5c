// A hub about (0, 1.6) with a bomb between two fruits and three satellites about it, one of them with a bomb.
#include "content/levels/parts.h"
#include "content/levels/satellites.h"
#include "engine/scene/game_object.h"

void build_Level_14(engine::GameObject& root) {
  LevelScript& script = level_root(root, 14);
  engine::GameObject& hub = make_bar(root, "moverMain", {0, 1.6}, 1.1, {-0.4, 0.4}, {0});
  set_reference(script, "moverMain", hub);
  make_satellites(script, hub, {"mover1", "mover2", "mover3"},
                  {.radius = 1.35, .first_deg = 90, .bombs = {1}});
}
