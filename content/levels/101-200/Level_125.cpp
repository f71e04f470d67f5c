// Two hubs about (0, 1.8), each with a bomb out on its arm; the blackberries on the outer points
// and the plums on the inner square, two of the plums bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_125(engine::GameObject& root) {
  LevelScript& script = level_root(root, 125);
  engine::GameObject& moverBlackberry = make_platform(root, "moverBlackberry", {0, 1.8}, {1.1, 0.14});
  make_bomb(moverBlackberry, {0.5, 0});
  engine::GameObject& moverPlum = make_platform(root, "moverPlum", {0, 1.8}, {0.14, 1.1});
  make_bomb(moverPlum, {0, -0.5});
  engine::GameObject& moverBlackberry1 = make_fruit(root, {0, 3.65}, "moverBlackberry1");
  engine::GameObject& moverBlackberry2 = make_fruit(root, {1.85, 1.8}, "moverBlackberry2");
  engine::GameObject& moverBlackberry3 = make_fruit(root, {0, -0.05}, "moverBlackberry3");
  engine::GameObject& moverBlackberry4 = make_fruit(root, {-1.85, 1.8}, "moverBlackberry4");
  engine::GameObject& moverPlum1 = make_fruit(root, {0.5, 2.3}, "moverPlum1");
  engine::GameObject& moverPlum2 = make_bomb(root, {0.5, 1.3}, "moverPlum2");
  engine::GameObject& moverPlum3 = make_fruit(root, {-0.5, 1.3}, "moverPlum3");
  engine::GameObject& moverPlum4 = make_bomb(root, {-0.5, 2.3}, "moverPlum4");
  set_references(script, {&moverBlackberry,
                            &moverBlackberry1,
                            &moverBlackberry2,
                            &moverBlackberry3,
                            &moverBlackberry4,
                            &moverPlum,
                            &moverPlum1,
                            &moverPlum2,
                            &moverPlum3,
                            &moverPlum4});
}
