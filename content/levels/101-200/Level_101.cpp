// Level 101 (counter-rotors, opposite runs): two bars side by side at height 1.6 turning in
// opposite senses, fruits at their ends and a bomb over each pivot.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_101(engine::GameObject& root) {
  LevelScript& script = level_root(root, 101);
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.0, 1.6}, 1.7, {-0.7, 0.7}, {0});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.0, 1.6}, 1.7, {-0.7, 0.7}, {0});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
}
