// Level 42 (sliders, a wave of its own): a column of six on x = -1.325 from the height 3.7 down to
// -0.8: four fruits and two bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_42(engine::GameObject& root) {
  LevelScript& script = level_root(root, 42);
  const float ys[] = {3.7f, 2.8f, 1.9f, 1, 0.1f, -0.8f};
  for (int i = 0; i < 6; ++i) {
    const std::string name = "mover" + std::to_string(i + 1);
    engine::GameObject& g = (i == 1 || i == 4) ? make_bomb(root, {-1.325f, ys[i]}, name)
                                               : make_fruit(root, {-1.325f, ys[i]}, name);
    set_reference(script, name.c_str(), g);
  }
}
