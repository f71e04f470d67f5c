// Five upright bars in a row rock in alternation.
#include "content/levels/001-100/Level_56.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_56_rockers(engine::GameObject& root, LevelScript& script, float y) {
  const char* names[] = {"mover1", "mover2", "mover3", "mover4", "mover5"};
  for (int k = 0; k < 5; ++k) {
    engine::GameObject& bar = make_platform(root, names[k], {-1.5f + 0.75f * static_cast<float>(k), y}, {0.18, 1.6});
    make_fruit(bar, {0, 0.95});
    if (k % 2 == 1) make_bomb(bar, {0, -0.95});
    set_reference(script, names[k], bar);
  }
}

void build_Level_56(engine::GameObject& root) { make_Level_56_rockers(root, level_root(root, 56), 1.75f); }
