// Level 2 (sliders, a shape of its own): two trays on the line y = 0 part to x = 1.4 and -1.4 and
// meet again at the origin.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_2(engine::GameObject& root) {
  LevelScript& script = level_root(root, 2);
  engine::GameObject& mover1 = make_platform(root, "mover1", {0, 0}, {1.0, 0.18});
  make_fruit(mover1, {0, 0.35});
  make_fruit(mover1, {0, 2.35});
  engine::GameObject& mover2 = make_platform(root, "mover2", {0, 0}, {1.0, 0.18});
  make_fruit(mover2, {0, 1.35});
  make_bomb(mover2, {0, 3.1});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
}
