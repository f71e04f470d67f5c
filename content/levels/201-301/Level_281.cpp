// Five upright bars in a row at y = 1.5, each with a fruit at its top; the second and fourth carry
// a bomb at their foot.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_281(engine::GameObject& root) {
  LevelScript& script = level_root(root, 281);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.8, 1.5}, 1.2, {0.45}, {}, 90));
  set_reference(script, "mover2", make_bar(root, "mover2", {-0.9, 1.5}, 1.2, {0.45}, {-0.45}, 90));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, 1.5}, 1.2, {0.45}, {}, 90));
  set_reference(script, "mover4", make_bar(root, "mover4", {0.9, 1.5}, 1.2, {0.45}, {-0.45}, 90));
  set_reference(script, "mover5", make_bar(root, "mover5", {1.8, 1.5}, 1.2, {0.45}, {}, 90));
}
