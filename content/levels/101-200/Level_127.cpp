// Level 127 (rotors, a shape of its own): a bar about (0, 1.8) that flips by half turns: fruits
// above at the ends, a bomb below the pivot.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_127(engine::GameObject& root) {
  LevelScript& script = level_root(root, 127);
  engine::GameObject& mover = make_bar(root, "mover", {0, 1.8}, 3.0, {-1.3, -0.7, 1.3});
  make_bomb(mover, {0, -0.3});
  make_bomb(mover, {0.7, 0.3});
  set_reference(script, "mover", mover);
}
