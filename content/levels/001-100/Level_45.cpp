// Two eight-spoke wheels side by side about (-1, 1.5) and (1, 1.5): each hub carries a bomb, each
// satellite a fruit, two of each wheel a bomb.
#include "content/levels/parts.h"
#include "content/levels/satellites.h"
#include "engine/scene/game_object.h"

void build_Level_45(engine::GameObject& root) {
  LevelScript& script = level_root(root, 45);
  make_wheel(script, root, "moverMain", {-1.0, 1.5}, 0.5,
             {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6", "mover7", "mover8"},
             {.radius = 0.7, .first_deg = 90, .width = 0.4, .bombs = {1, 5}});
  make_wheel(script, root, "moverMainPl", {1.0, 1.5}, 0.5,
             {"mover1Pl", "mover2Pl", "mover3Pl", "mover4Pl", "mover5Pl", "mover6Pl", "mover7Pl", "mover8Pl"},
             {.radius = 0.7, .first_deg = 90, .width = 0.4, .bombs = {3, 7}});
}
