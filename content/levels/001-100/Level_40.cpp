// Two crossed hubs inside a diamond of blackberries and a square of plums; the bombs at the ends of
// the long blackberry bar.
#include "content/levels/001-100/Level_40.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_40_objects(engine::GameObject& root, LevelScript& script, const engine::Vec2 (&berries)[4]) {
  engine::GameObject& moverBlackberry = make_platform(root, "moverBlackberry", {0, 1.8}, {1.3, 0.14});
  make_bomb(moverBlackberry, {0.55, 0});
  make_bomb(moverBlackberry, {-0.55, 0});
  set_reference(script, "moverBlackberry", moverBlackberry);
  engine::GameObject& moverPlum = make_platform(root, "moverPlum", {0, 1.8}, {0.8, 0.14}, 90);
  make_fruit(moverPlum, {0.3, 0}, "plum");
  make_fruit(moverPlum, {-0.3, 0}, "plum");
  set_reference(script, "moverPlum", moverPlum);
  const char* names[] = {"moverBlackberry1", "moverBlackberry2", "moverBlackberry3", "moverBlackberry4"};
  for (int k = 0; k < 4; ++k) set_reference(script, names[k], make_fruit(root, berries[k], names[k]));
  const char* plums[] = {"moverPlum1", "moverPlum2", "moverPlum3", "moverPlum4"};
  const engine::Vec2 square[] = {{1.1, 2.95}, {1.1, 0.65}, {-1.1, 0.65}, {-1.1, 2.95}};
  for (int k = 0; k < 4; ++k) set_reference(script, plums[k], make_fruit(root, square[k], plums[k]));
}

void build_Level_40(engine::GameObject& root) {
  make_Level_40_objects(root, level_root(root, 40), {{0, 2.75}, {0.95, 1.8}, {0, 0.8}, {-0.95, 1.8}});
}
