// Level 126 (layout morph, octagon swaps): a hub about (0, 1.8) with a bomb at each end, and eight
// objects in two rows below and above the octagon, where they return after every block: six fruits
// and two bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_126(engine::GameObject& root) {
  LevelScript& script = level_root(root, 126);
  engine::GameObject& mover0 = make_bar(root, "mover0", {0, 1.8}, 1.4, {}, {-0.6, 0.6});
  engine::GameObject& mover1 = make_fruit(root, {-1.5, 0.0}, "mover1");
  engine::GameObject& mover2 = make_fruit(root, {-0.5, 0.0}, "mover2");
  engine::GameObject& mover3 = make_fruit(root, {0.5, 0.0}, "mover3");
  engine::GameObject& mover4 = make_bomb(root, {1.5, 0.0}, "mover4");
  engine::GameObject& mover5 = make_fruit(root, {1.5, 3.6}, "mover5");
  engine::GameObject& mover6 = make_fruit(root, {0.5, 3.6}, "mover6");
  engine::GameObject& mover7 = make_fruit(root, {-0.5, 3.6}, "mover7");
  engine::GameObject& mover8 = make_bomb(root, {-1.5, 3.6}, "mover8");
  set_references(script, {&mover0, &mover1, &mover2, &mover3, &mover4, &mover5, &mover6, &mover7, &mover8});
}
