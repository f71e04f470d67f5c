// Level 180 (counter-rotors, half and three-quarter turns): two bars, one above the other about x =
// 0, with fruits at their ends and a bomb on the lower one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_180(engine::GameObject& root) {
  LevelScript& script = level_root(root, 180);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 2.8}, 2.6, {-1.1, 1.1}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 0.9}, 2.6, {-1.1, 1.1}, {0}));
}
