// A centre bar about (0, 1.75) with a fruit at each end; fruits walking the outer square from NW,
// NE, SE and SW, and on the inner square two fruits and two bombs from sw, nw, ne and se.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_107(engine::GameObject& root) {
  LevelScript& script = level_root(root, 107);
  engine::GameObject& mover1 = make_bar(root, "mover1", {0, 1.75}, 1.2, {-0.45, 0.45});
  engine::GameObject& mover2 = make_fruit(root, {-1.85, 3.6}, "mover2");
  engine::GameObject& mover3 = make_fruit(root, {1.85, 3.6}, "mover3");
  engine::GameObject& mover4 = make_fruit(root, {1.85, -0.1}, "mover4");
  engine::GameObject& mover5 = make_fruit(root, {-1.85, -0.1}, "mover5");
  engine::GameObject& mover6 = make_bomb(root, {-1.22, 0.53}, "mover6");
  engine::GameObject& mover7 = make_fruit(root, {-1.22, 2.97}, "mover7");
  engine::GameObject& mover8 = make_bomb(root, {1.22, 2.97}, "mover8");
  engine::GameObject& mover9 = make_fruit(root, {1.22, 0.53}, "mover9");
  set_references(script, {&mover1, &mover2, &mover3, &mover4, &mover5, &mover6, &mover7, &mover8, &mover9});
}
