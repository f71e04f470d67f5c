// Level 195 (counter-rotors, a shape of its own): a pair of bars at height 2.6 turning in opposite
// senses, and a third bar below turning alone.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_195(engine::GameObject& root) {
  LevelScript& script = level_root(root, 195);
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.05, 2.6}, 1.6, {-0.6, 0.6});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.05, 2.6}, 1.6, {-0.6, 0.6});
  engine::GameObject& mover3 = make_bar(root, "mover3", {0, 0.8}, 2.4, {-0.4}, {-1.0, 1.0});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
  set_reference(script, "mover3", mover3);
}
