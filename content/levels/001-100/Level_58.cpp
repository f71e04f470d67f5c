// Level 58 (counter-rotors, spring turns with and against): two bars side by side spring against
// each other, each with a fruit at both ends and a bomb at one end of the left one.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_58(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 58);
  engine::GameObject& mover1 = make_platform(root, spring_turns_pair.list[0], {-0.95, 1.75}, {1.7, 0.18});
  make_fruit(mover1, {-0.7, 0.3});
  make_fruit(mover1, {0.7, 0.3});
  make_bomb(mover1, {0, -0.3});
  engine::GameObject& mover2 = make_platform(root, spring_turns_pair.list[1], {0.95, 1.75}, {1.7, 0.18});
  make_fruit(mover2, {-0.7, -0.3});
  make_fruit(mover2, {0.7, 0.3});
  set_references(script, {&mover1, &mover2});
}
