// Level 243 (sliders, a shape of its own): two bars at rest on the line y = 0 (mover1 at 0, mover2
// at -0.175), each with fruits at its own height, and a bomb sliding below them at y = -0.89.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_243(engine::GameObject& root) {
  LevelScript& script = level_root(root, 243);
  engine::GameObject& m1 = make_bar(root, "mover1", {0, 0}, 0.8, {0});
  make_fruit(m1, {0, 2.4});
  set_reference(script, "mover1", m1);
  engine::GameObject& m2 = make_group(root, "mover2", {-0.175, 0});
  make_bar(m2, "shelf", {0, 1.3}, 0.8, {0}, {});
  make_bomb(m2, {0, 3.2});
  set_reference(script, "mover2", m2);
  set_reference(script, "mover3_Bomb", make_bomb(root, {1.35, -0.89}, "mover3_Bomb"));
}
