/*
 * Places the walkers of two levels at fixed points and registers each with the script under the
 * name it was made with. A walker may be a bar with its load or a bare fruit or bomb, which then
 * takes the name itself.
 */
#include "content/levels/walkers.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_square_walkers(engine::GameObject& root, LevelScript& script) {
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.4, 3}, 1.1, {-0.45, 0.45}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1.4, 3}, 1.1, {-0.45, 0.45}));
  // The numbers run row by row, not round the square: this is the lower left corner, below mover1.
  set_reference(script, "mover3", make_fruit(root, {-1.4, 0.2}, "mover3"));
  set_reference(script, "mover4", make_bar(root, "mover4", {1.4, 0.2}, 1.1, {}, {-0.45, 0.45}));
}

void make_grid_walkers(engine::GameObject& root, LevelScript& script) {
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.75}, 1.6, {-0.6, 0.6}));
  // Both rings are squares about the bar's centre, numbered clockwise from the upper left: 1.75 +
  // 1.85 = 3.6 for this one, 1.75 + 1.22 = 2.97 for the inner.
  set_reference(script, "mover2", make_fruit(root, {-1.85, 3.6}, "mover2"));
  set_reference(script, "mover3", make_fruit(root, {1.85, 3.6}, "mover3"));
  set_reference(script, "mover4", make_bomb(root, {1.85, -0.1}, "mover4"));
  set_reference(script, "mover5", make_fruit(root, {-1.85, -0.1}, "mover5"));
  set_reference(script, "mover6", make_bomb(root, {-1.22, 2.97}, "mover6"));
  set_reference(script, "mover7", make_fruit(root, {1.22, 2.97}, "mover7"));
  set_reference(script, "mover8", make_bomb(root, {1.22, 0.53}, "mover8"));
  set_reference(script, "mover9", make_fruit(root, {-1.22, 0.53}, "mover9"));
}
