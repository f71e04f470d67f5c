// An eight-spoke wheel about (0, 1.5): the hub carries a bomb at its middle, the eight satellites a fruit
// each and three of them a bomb.
#include "content/levels/parts.h"
#include "content/levels/satellites.h"
#include "engine/scene/game_object.h"

void build_Level_88(engine::GameObject& root) {
  LevelScript& script = level_root(root, 88);
  make_wheel(script, root, "moverMain", {0, 1.5}, 0.9,
             {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6", "mover7", "mover8"},
             {.radius = 1.3, .first_deg = 0, .width = 0.6, .bombs = {1, 4, 6}});
}
