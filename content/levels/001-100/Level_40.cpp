// Two hubs crossed about (0, 1.8) (the blackberry bar with a bomb at each end, the plum bar with two
// fruits) inside a diamond of blackberries and a square of plums.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_40(engine::GameObject& root) {
  LevelScript& script = level_root(root, 40);
  engine::GameObject& moverBlackberry = make_platform(root, "moverBlackberry", {0, 1.8}, {0.8, 0.14});
  make_bomb(moverBlackberry, {0.35, 0});
  make_bomb(moverBlackberry, {-0.35, 0});
  set_reference(script, "moverBlackberry", moverBlackberry);
  engine::GameObject& moverPlum = make_platform(root, "moverPlum", {0, 1.8}, {0.8, 0.14}, 90);
  make_fruit(moverPlum, {0.3, 0}, "plum");
  make_fruit(moverPlum, {-0.3, 0}, "plum");
  set_reference(script, "moverPlum", moverPlum);
  const char* berries[] = {"moverBlackberry1", "moverBlackberry2", "moverBlackberry3", "moverBlackberry4"};
  const engine::Vec2 diamond[] = {{0, 2.75}, {0.95, 1.8}, {0, 0.8}, {-0.95, 1.8}};
  for (int k = 0; k < 4; ++k) set_reference(script, berries[k], make_fruit(root, diamond[k], berries[k]));
  const char* plums[] = {"moverPlum1", "moverPlum2", "moverPlum3", "moverPlum4"};
  const engine::Vec2 square[] = {{1.1, 2.95}, {1.1, 0.65}, {-1.1, 0.65}, {-1.1, 2.95}};
  for (int k = 0; k < 4; ++k) set_reference(script, plums[k], make_fruit(root, square[k], plums[k]));
}
