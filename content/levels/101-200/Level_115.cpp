// Level 115 (counter-rotors, opposite pair): two bars one above the other turning in opposite
// senses: fruits at the ends, a bomb near each pivot.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_115(engine::GameObject& root) {
  LevelScript& script = level_root(root, 115);
  engine::GameObject& mover1 = make_bar(root, "mover1", {0, 0.7}, 2.6, {-1.1, 1.1}, {0.35});
  engine::GameObject& mover2 = make_bar(root, "mover2", {0, 2.7}, 2.6, {-1.1, 1.1}, {-0.35});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
}
