// A centre bar at (0, 1.75) with a bomb at each end; four outer walkers on the square x = +-1.85,
// y = -0.1 to 3.6 and four inner ones on x = +-1.22, y = 0.53 to 2.97, where the cycle leaves them
// (mover2..mover5 on NW, NE, SE, SW; mover6..mover9 on nw, ne, se, sw).
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_74(engine::GameObject& root) {
  LevelScript& script = level_root(root, 74);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.75}, 1.4, {}, {-0.55, 0.55}));
  set_reference(script, "mover2", make_bar(root, "mover2", {-1.85, 3.6}, 0.7, {0}));
  set_reference(script, "mover3", make_bar(root, "mover3", {1.85, 3.6}, 0.7, {0}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.85, -0.1}, 0.7, {0}));
  set_reference(script, "mover5", make_bar(root, "mover5", {-1.85, -0.1}, 0.7, {0}));
  set_reference(script, "mover6", make_fruit(root, {-1.22, 2.97}, "mover6"));
  set_reference(script, "mover7", make_fruit(root, {1.22, 2.97}, "mover7"));
  set_reference(script, "mover8", make_bomb(root, {1.22, 0.53}, "mover8"));
  set_reference(script, "mover9", make_fruit(root, {-1.22, 0.53}, "mover9"));
}
