// An eight-spoke wheel about (0, 1.5): the hub `moverMain` with a bomb at its middle carrying eight
// short spokes on a ring of radius 1.3, each with a fruit and two with a bomb beside it.
#include "content/levels/parts.h"
#include "content/levels/satellites.h"
#include "engine/scene/game_object.h"

void build_Level_228(engine::GameObject& root) {
  LevelScript& script = level_root(root, 228);
  make_wheel(script, root, "moverMain", {0, 1.5}, 0.9,
             {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6", "mover7", "mover8"},
             {.radius = 1.3, .first_deg = 90, .width = 0.6, .bombs = {1, 5}});
}
