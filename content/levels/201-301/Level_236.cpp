// A hub bar about (0, 1.775) with a fruit at each end, four fruits on the outer cross around it
// (where the cycle's last step leaves them) and four bombs on the small cross between them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_236(engine::GameObject& root) {
  LevelScript& script = level_root(root, 236);
  set_reference(script, "moverFruitMain", make_bar(root, "moverFruitMain", {0, 1.775}, 1.3, {-0.5, 0.5}));
  const char* fruits[] = {"moverFruit1_1", "moverFruit1_2", "moverFruit2_1", "moverFruit2_2"};
  const engine::Vec2 outer[] = {{-1.825, 1.775}, {1.825, 1.775}, {0, 3.6}, {0, -0.05}};
  const char* bombs[] = {"moverBombX1_1", "moverBombX1_2", "moverBombX2_1", "moverBombX2_2"};
  const engine::Vec2 centre[] = {{-0.9, 1.775}, {0.9, 1.775}, {0, 2.675}, {0, 0.875}};
  for (int k = 0; k < 4; ++k) {
    set_reference(script, fruits[k], make_fruit(root, outer[k], fruits[k]));
    set_reference(script, bombs[k], make_bomb(root, centre[k], bombs[k]));
  }
}
