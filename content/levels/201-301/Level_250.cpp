// Level 250 (wave rotors, leaders and followers): four bars in a row on y = 1.6, turning about
// their centres: the first and third carry a fruit at each end, the second and fourth a fruit and a
// bomb.
#include <string>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_250(engine::GameObject& root) {
  LevelScript& script = level_root(root, 250);
  const float xs[] = {-1.8f, -0.6f, 0.6f, 1.8f};
  for (int k = 0; k < 4; ++k) {
    const std::string name = "mover" + std::to_string(k + 1);
    engine::GameObject& bar = make_platform(root, name, {xs[k], 1.6f}, {1.0f, 0.18f});
    make_fruit(bar, {-0.45f, 0.25f});
    if (k % 2 == 0) {
      make_fruit(bar, {0.45f, 0.25f});
    } else {
      make_bomb(bar, {0.45f, 0.25f});
    }
    set_reference(script, name.c_str(), bar);
  }
}
