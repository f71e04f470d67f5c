// Level 24 (sliders, a shape of its own): two trays on x = 0 at the heights 3.4 and 0, a bomb on
// the lower.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_24(engine::GameObject& root) {
  LevelScript& script = level_root(root, 24);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 3.4}, 1.4, {-0.45, 0.45}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 0}, 1.4, {0.45}, {-0.45}));
}
