// A spinner bar about (0, 1.5) with a fruit at each end and a bomb on one arm; its companions wait
// at its centre: a bomb (`mover1`) and a pivot (`mover2`) with a fruit hung beside it.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_289(engine::GameObject& root) {
  LevelScript& script = level_root(root, 289);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.5}, 3.0, {-1.3, 1.3}, {0.7}));
  set_reference(script, "mover1", make_bomb(root, {0, 1.5}, "mover1"));
  engine::GameObject& mover2 = make_swaying_pivot(root, "mover2", {0, 1.5});
  set_reference(script, "mover2", mover2);
  make_fruit(mover2, {-0.55, 0});  // last: see make_swaying_pivot
}
