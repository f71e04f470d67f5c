// Four walkers on the corners of the square x = +-1.4, y = 0.2 and 3, in layout B: bars with a
// fruit at each end at the top, a fruit and a bomb bar at the bottom.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_143(engine::GameObject& root) {
  LevelScript& script = level_root(root, 143);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.4, 3}, 1.1, {-0.45, 0.45}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1.4, 3}, 1.1, {-0.45, 0.45}));
  set_reference(script, "mover3", make_fruit(root, {-1.4, 0.2}, "mover3"));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.4, 0.2}, 1.1, {}, {-0.45, 0.45}));
}
