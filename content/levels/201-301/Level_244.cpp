// Three rings about (0, 1.6): the outer bar `moverGr` with fruits at its ends, the middle bar
// `moverBl` with bombs, the inner bar `moverIn` with two fruits.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_244(engine::GameObject& root) {
  LevelScript& script = level_root(root, 244);
  set_reference(script, "moverGr", make_bar(root, "moverGr", {0, 1.6}, 3.4, {-1.5, 1.5}));
  set_reference(script, "moverBl", make_bar(root, "moverBl", {0, 1.6}, 2.2, {}, {-0.9, 0.9}, 90));
  set_reference(script, "moverIn", make_bar(root, "moverIn", {0, 1.6}, 1, {-0.35, 0.35}));
}
