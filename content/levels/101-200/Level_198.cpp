// Level 198 (rotors, flip and kick of three): three bars about x = 0 turning together; the middle
// one carries the bombs, the top one its fruits close to its middle.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_198(engine::GameObject& root) {
  LevelScript& script = level_root(root, 198);
  engine::GameObject& mover1 = make_bar(root, "mover1", {0, 0.3}, 2.0, {-0.8, 0.8});
  engine::GameObject& mover2 = make_bar(root, "mover2", {0, 1.6}, 2.0, {0}, {-0.7, 0.7});
  engine::GameObject& mover3 = make_bar(root, "mover3", {0, 2.9}, 2.0, {-0.15, 0.15});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
  set_reference(script, "mover3", mover3);
}
