// Two bars, `mover` above `moverPl`, with fruits towards their ends and a bomb on the lower one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_258(engine::GameObject& root) {
  LevelScript& script = level_root(root, 258);
  set_reference(script, "mover", make_bar(root, "mover", {0, 2.8}, 2.6, {-1.1, 0.5, 1.1}));
  set_reference(script, "moverPl", make_bar(root, "moverPl", {0, 0.9}, 2.6, {-1.1, 1.1}, {0}));
}
