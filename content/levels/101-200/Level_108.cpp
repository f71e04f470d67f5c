// Level 108 (rotors, mirrored nine-pair swing): a bar about (0, 1.6) with two fruits at each end
// and a bomb over the pivot.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_108(engine::GameObject& root) {
  LevelScript& script = level_root(root, 108);
  engine::GameObject& mover = make_bar(root, "mover", {0, 1.6}, 3.2, {-1.4, -0.9, 0.9, 1.4}, {0});
  set_reference(script, "mover", mover);
}
