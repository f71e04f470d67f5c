// Level 215 (sliders, a shape of its own): two bars on the line x = 0, mover1 at the top and mover2
// at the bottom (where the cycle's last step leaves them); the lower one carries a bomb between its
// fruits.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_215(engine::GameObject& root) {
  LevelScript& script = level_root(root, 215);
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 3.4}, 1.6, {-0.6, 0, 0.6}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 0}, 1.6, {-0.6, 0.6}, {0}));
}
