// A spinner bar about (0, 1.5) with fruits at its ends and bombs inside them; the companions, a
// pivot with a fruit hung beside it (mover1) and a bomb (mover2), wait at the meeting point
// (0, 1.5) and split up and down.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_30(engine::GameObject& root) {
  LevelScript& script = level_root(root, 30);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.5}, 3.4, {-1.5, 1.5}, {-0.9, 0.9}));
  engine::GameObject& mover1 = make_swaying_pivot(root, "mover1", {0, 1.5});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", make_bomb(root, {0, 1.5}, "mover2"));
  make_fruit(mover1, {0.55, 0});  // last: see make_swaying_pivot
}
