// A main fruit group about (0, 1.775), four fruits on the small diamond around it and four bombs on
// the corners of the square; the fruits and bombs trade diamonds and corners.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_15(engine::GameObject& root) {
  LevelScript& script = level_root(root, 15);
  engine::GameObject& main = make_group(root, "moverFruitMain", {0, 1.775});
  make_fruit(main, {0.35, 0});
  make_fruit(main, {-0.35, 0});
  set_reference(script, "moverFruitMain", main);
  const char* fruits[] = {"moverFruit1_1", "moverFruit1_2", "moverFruit2_1", "moverFruit2_2"};
  const engine::Vec2 inner[] = {{-1.125, 1.775}, {1.125, 1.775}, {0, 2.9}, {0, 0.65}};
  for (int k = 0; k < 4; ++k) set_reference(script, fruits[k], make_fruit(root, inner[k], fruits[k]));
  const char* bombs[] = {"moverBombX1_1", "moverBombX1_2", "moverBombX2_1", "moverBombX2_2"};
  const engine::Vec2 corners[] = {{-1.85, 3.6}, {1.85, -0.1}, {1.85, 3.6}, {-1.85, -0.1}};
  for (int k = 0; k < 4; ++k) set_reference(script, bombs[k], make_bomb(root, corners[k], bombs[k]));
}
