// A centre bar at (0, 1.75) with fruits at its ends; the outer ring (x = +-1.85, y = -0.1 and 3.6)
// holds three fruits and a bomb, the inner ring (x = +-1.22, y = 0.53 and 2.97) two fruits and two
// bombs, each walker on the corner it ends a cycle on.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_173(engine::GameObject& root) {
  LevelScript& script = level_root(root, 173);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.75}, 1.6, {-0.6, 0.6}));
  set_reference(script, "mover2", make_fruit(root, {-1.85, 3.6}, "mover2"));
  set_reference(script, "mover3", make_fruit(root, {1.85, 3.6}, "mover3"));
  set_reference(script, "mover4", make_bomb(root, {1.85, -0.1}, "mover4"));
  set_reference(script, "mover5", make_fruit(root, {-1.85, -0.1}, "mover5"));
  set_reference(script, "mover6", make_bomb(root, {-1.22, 2.97}, "mover6"));
  set_reference(script, "mover7", make_fruit(root, {1.22, 2.97}, "mover7"));
  set_reference(script, "mover8", make_bomb(root, {1.22, 0.53}, "mover8"));
  set_reference(script, "mover9", make_fruit(root, {-1.22, 0.53}, "mover9"));
}
