// Level 22 (sliders, a shape of its own): three bombs at the heights 2.9, 1.5 and 0.1 crossing the
// screen; two bars at the middle carry the fruits.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_22(engine::GameObject& root) {
  LevelScript& script = level_root(root, 22);
  set_reference(script, "moverBomb1", make_bomb(root, {1.8, 2.9}, "moverBomb1"));
  set_reference(script, "moverBomb2", make_bomb(root, {-1.8, 1.5}, "moverBomb2"));
  set_reference(script, "moverBomb3", make_bomb(root, {1.8, 0.1}, "moverBomb3"));
  engine::GameObject& i1 = make_platform(root, "mover_I_", {0, -0.1}, {0.2, 0.2});
  make_fruit(i1, {0, 0.8});
  make_fruit(i1, {0, 2.2});
  engine::GameObject& i2 = make_platform(root, "mover_I_I_", {0, 0.1}, {0.2, 0.2});
  make_fruit(i2, {-0.9, 3.3});
  make_fruit(i2, {0.9, 3.3});
  set_reference(script, "mover_I_", i1);
  set_reference(script, "mover_I_I_", i2);
}
