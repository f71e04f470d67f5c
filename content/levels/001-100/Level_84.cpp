// A centre bar at (0, 1.75) with fruits, and beside it on the same pivot the bomb arm moverBomb;
// four walkers with fruits on the corners of the square x = +-1.85, y = -0.1 to 3.6 where the cycle
// leaves them (mover2 NW, mover3 NE, mover4 SE, mover5 SW).
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_84(engine::GameObject& root) {
  LevelScript& script = level_root(root, 84);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.75}, 2.0, {-0.8, 0.8}));
  engine::GameObject& bomb_arm = make_group(root, "moverBomb", {0, 1.75});
  make_bomb(bomb_arm, {0, 0.85});
  make_bomb(bomb_arm, {0, -0.85});
  set_reference(script, "moverBomb", bomb_arm);
  set_reference(script, "mover2", make_bar(root, "mover2", {-1.85, 3.6}, 0.8, {0}));
  set_reference(script, "mover3", make_bar(root, "mover3", {1.85, 3.6}, 0.8, {0}));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.85, -0.1}, 0.8, {0}));
  set_reference(script, "mover5", make_bar(root, "mover5", {-1.85, -0.1}, 0.8, {0}));
}
