// Level 70 (sliders, a shape of its own): two fruits meeting at (0, 1.7), a tray flying out to the
// upper right and a bomb to the lower left.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_70(engine::GameObject& root) {
  LevelScript& script = level_root(root, 70);
  set_reference(script, "mover1", make_fruit(root, {0, 1.7}, "mover1"));
  set_reference(script, "mover2", make_fruit(root, {0, 1.7}, "mover2"));
  set_reference(script, "mover3", make_bar(root, "mover3", {1.74, 3.61}, 0.9, {-0.2, 0.2}));
  set_reference(script, "mover4", make_bomb(root, {-1.62, -1}, "mover4"));
}
