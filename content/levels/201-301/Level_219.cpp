// Level 219 (counter-rotors, long and spring turns): a long bar `mover` about (0, 2.6) with fruits,
// and below it `moverBomb`, a bar with a bomb at each end and a fruit between.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_219(engine::GameObject& root) {
  LevelScript& script = level_root(root, 219);
  set_reference(script, "mover", make_bar(root, "mover", {0, 2.6}, 2.8, {-1.2, -0.6, 1.2}));
  set_reference(script, "moverBomb", make_bar(root, "moverBomb", {0, 0.7}, 2.4, {0}, {-1, 1}));
}
