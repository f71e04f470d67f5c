// A spinner bar with four arms at the corners of the field.
#include "content/levels/001-100/Level_3.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_spinner_and_arms(engine::GameObject& root, LevelScript& script, const char* spinner, float reach) {
  engine::GameObject& bar = make_platform(root, spinner, {0, 1.75}, {1.8, 0.18});
  make_fruit(bar, {-0.8, 0.3});
  make_fruit(bar, {0.8, 0.3});
  make_bomb(bar, {0.25, -0.3});
  set_reference(script, spinner, bar);
  const char* arms[] = {"mover1", "mover2", "mover3", "mover4"};
  const engine::Vec2 at[] = {{-reach, 3.1f}, {reach, 3.1f}, {reach, 0.4f}, {-reach, 0.4f}};
  for (int k = 0; k < 4; ++k) {
    engine::GameObject& arm = make_platform(root, arms[k], at[k], {0.9, 0.14});
    make_fruit(arm, {-0.35, 0.25});
    make_bomb(arm, {0.35, 0.25});
    set_reference(script, arms[k], arm);
  }
}

void build_Level_3(engine::GameObject& root) { make_spinner_and_arms(root, level_root(root, 3), "mover0", 1.35f); }
