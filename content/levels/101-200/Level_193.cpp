// Level 193 (wave rotors, leaders and followers): a row of four short bars at height 1.4 with a
// fifth, mover1_1, crossing the first; fruits on the bars, bombs under the second and the last.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_193(engine::GameObject& root) {
  LevelScript& script = level_root(root, 193);
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.5, 1.4}, 0.8, {0.25});
  engine::GameObject& mover1_1 = make_platform(root, "mover1_1", {-1.5, 1.4}, {0.8, 0.16}, 90);
  make_fruit(mover1_1, {0.3, 0});
  engine::GameObject& mover2 = make_bar(root, "mover2", {-0.5, 1.4}, 0.8, {-0.25});
  make_bomb(mover2, {0.25, -0.3});
  engine::GameObject& mover3 = make_bar(root, "mover3", {0.5, 1.4}, 0.8, {0.25});
  engine::GameObject& mover4 = make_bar(root, "mover4", {1.5, 1.4}, 0.8, {-0.25});
  make_bomb(mover4, {0.25, -0.3});
  set_references(script, {&mover1, &mover1_1, &mover2, &mover3, &mover4});
}
