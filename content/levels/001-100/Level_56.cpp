// Five upright bars in a row at y = 1.75 rock in alternation; the odd ones carry a fruit at the top,
// the even ones a fruit at the top and a bomb at the foot.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_56(engine::GameObject& root) {
  LevelScript& script = level_root(root, 56);
  const char* names[] = {"mover1", "mover2", "mover3", "mover4", "mover5"};
  for (int k = 0; k < 5; ++k) {
    engine::GameObject& bar = make_platform(root, names[k], {-1.5f + 0.75f * static_cast<float>(k), 1.75}, {0.18, 1.6});
    make_fruit(bar, {0, 0.95});
    if (k % 2 == 1) make_bomb(bar, {0, -0.95});
    set_reference(script, names[k], bar);
  }
}
