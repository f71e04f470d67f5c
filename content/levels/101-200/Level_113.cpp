// Level 113 (rotors, swing and kick): a bar about (0, 1.6) with a fruit at each end and one below,
// bombs near the pivot.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_113(engine::GameObject& root) {
  LevelScript& script = level_root(root, 113);
  engine::GameObject& mover = make_bar(root, "mover", {0, 1.6}, 3.4, {-1.5, 1.5}, {-0.4, 0.4});
  make_fruit(mover, {0, -0.3});
  set_reference(script, "mover", mover);
}
