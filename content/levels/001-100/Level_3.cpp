// A long spinner bar about (0, 1.75) with fruits at its ends and a bomb beside the middle, and four
// short arms at the corners (mover1 upper left, then clockwise), each with a fruit and a bomb.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_3(engine::GameObject& root) {
  LevelScript& script = level_root(root, 3);
  engine::GameObject& spinner = make_platform(root, "mover0", {0, 1.75}, {1.8, 0.18});
  make_fruit(spinner, {-0.8, 0.3});
  make_fruit(spinner, {0.8, 0.3});
  make_bomb(spinner, {0.25, -0.3});
  set_reference(script, "mover0", spinner);
  const char* arms[] = {"mover1", "mover2", "mover3", "mover4"};
  const engine::Vec2 at[] = {{-1.35, 3.1}, {1.35, 3.1}, {1.35, 0.4}, {-1.35, 0.4}};
  for (int k = 0; k < 4; ++k) {
    engine::GameObject& arm = make_platform(root, arms[k], at[k], {0.9, 0.14});
    make_fruit(arm, {-0.35, 0.25});
    make_bomb(arm, {0.35, 0.25});
    set_reference(script, arms[k], arm);
  }
}
