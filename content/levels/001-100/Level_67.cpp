// Level 67 (counter-rotors, long and spring turns): a fruit bar and a bomb bar crossed about (0,
// 1.75) turn against each other by unequal angles.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_67(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 67);
  const std::vector<std::string>& names = long_and_spring_turns_references.list;
  engine::GameObject& mover = make_platform(root, names[0], {0, 1.75}, {3.2, 0.18});
  for (float x : {-1.45f, -0.8f, 0.8f, 1.45f}) make_fruit(mover, {x, 0.3f});
  engine::GameObject& moverBomb = make_platform(root, names[1], {0, 1.75}, {2.2, 0.18}, 90);
  make_bomb(moverBomb, {0.95, 0});
  make_bomb(moverBomb, {-0.95, 0});
  set_references(script, {&mover, &moverBomb});
}
