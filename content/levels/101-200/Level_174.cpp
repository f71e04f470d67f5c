// A long spinner bar about (0, 1.5) with fruits towards its ends; its companions wait at its
// centre: a pivot (`mover1`) with a fruit hung beside it, and a bomb (`mover2`).
#include "content/levels/101-200/Level_174.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_174_objects(engine::GameObject& root, LevelScript& script) {
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.5}, 3.2, {-1.4, -0.9, 0.9, 1.4}));
  engine::GameObject& mover1 = make_swaying_pivot(root, "mover1", {0, 1.5});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", make_bomb(root, {0, 1.5}, "mover2"));
  make_fruit(mover1, {0.55, 0});  // last: see make_swaying_pivot
}

void build_Level_174(engine::GameObject& root) { make_Level_174_objects(root, level_root(root, 174)); }
